/*
 * Turns parsed display pieces into terminal output, an ANSI file, plain text or an HTML page. The
 * two ANSI forms share RenderAnsi and differ in what they pass for clearing the screen and
 * converting text. The HTML form puts each text piece in a span whose class names match the style
 * sheet written into the same page.
 */
#include "view/view_outputs.h"

#include <cstdio>

#include "support/cp437.h"
#include "support/screen_render.h"

namespace kaldo {

namespace {

constexpr const char* kPcPalette[16] = {"#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA",
                                        "#AA5500", "#AAAAAA", "#555555", "#5555FF", "#55FF55", "#55FFFF",
                                        "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF"};

// A byte that would act on a terminal shows as its glyph there; an .ANS file
// keeps its bytes but never its control codes.
std::string AnsiSafeBytes(const std::string& text) {
  std::string out;
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative without this cast and turn into
    // blanks. One space per control byte keeps the columns aligned.
    const auto byte = static_cast<unsigned char>(c);
    out += (byte < 0x20 || byte == 0x7F) ? ' ' : c;
  }
  return out;
}

// Each text piece sends its full attribute, so no colour has to survive from one piece to the
// next. The resets at the start and end keep colours from leaking in or out.
template <typename TextOut>
std::string RenderAnsi(const std::vector<DisplayPiece>& pieces, const char* clearScreen, TextOut textOut) {
  std::string out = "\x1b[0m";
  for (const DisplayPiece& piece : pieces) {
    switch (piece.kind) {
      case DisplayPiece::Kind::ClearScreen:
        out += clearScreen;
        break;
      case DisplayPiece::Kind::LineEnd:
        // Resetting before the line break keeps a coloured background from spilling into the next
        // line if the terminal scrolls.
        out += "\x1b[0m\r\n";
        break;
      case DisplayPiece::Kind::Text:
        out += AttributeSgr(piece.attribute);
        out += textOut(piece.text);
        break;
    }
  }
  return out + "\x1b[0m";
}

std::string HtmlEscaped(const std::string& text) {
  std::string out;
  // Unsigned, because the byte is used as an index into the glyph table.
  for (unsigned char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      default: AppendUtf8(out, kCp437Glyphs[c]); break;
    }
  }
  return out;
}

std::string HtmlSpan(const DisplayPiece& piece) {
  const PcColours colours = ColoursOf(piece.attribute);
  std::string span = "<span class=\"f";
  // The class names must match those in HtmlStyle: attribute 0x9E gives "f14 b1 blink".
  span += std::to_string(colours.foreground) + " b" + std::to_string(colours.background);
  if (colours.blink) span += " blink";
  return span + "\">" + HtmlEscaped(piece.text) + "</span>";
}

std::string HtmlStyle() {
  std::string css =
      "body{background:#000;margin:1em}"
      ".screen{font-family:'DejaVu Sans Mono','Courier New',monospace;font-size:16px;line-height:1.15;"
      "white-space:pre;color:#AAAAAA;background:#000;display:inline-block}"
      ".row{height:1.15em;overflow:hidden}"
      ".blink{animation:blink 1s steps(1) infinite}@keyframes blink{50%{color:transparent}}";
  for (int i = 0; i < 16; ++i) {
    css += ".f" + std::to_string(i) + "{color:" + kPcPalette[i] + "}";
    // Backgrounds stop at 7, since ColoursOf turns the high bit into blink.
    if (i < 8) css += ".b" + std::to_string(i) + "{background:" + kPcPalette[i] + "}";
  }
  return css;
}

}  // namespace

std::string RenderForTerminal(const std::vector<DisplayPiece>& pieces) {
  // A preview leaves the sysop's terminal as it was: "@CLS@" clears nothing here.
  return RenderAnsi(pieces, "", [](const std::string& text) { return Cp437ToUtf8(text); });
}

std::string RenderAnsiFile(const std::vector<DisplayPiece>& pieces) {
  // The reset goes first because many terminals clear with the current background colour; the
  // cursor then goes home.
  return RenderAnsi(pieces, "\x1b[0m\x1b[2J\x1b[H", AnsiSafeBytes);
}

std::string RenderPlainText(const std::vector<DisplayPiece>& pieces) {
  std::string out;
  for (const DisplayPiece& piece : pieces) {
    // A clear-screen piece matches neither test, so text before it stays, unlike in the HTML page.
    if (piece.kind == DisplayPiece::Kind::LineEnd) out += '\n';
    // Control bytes become spaces before the conversion, so they cannot show as glyphs.
    if (piece.kind == DisplayPiece::Kind::Text) out += Cp437ToUtf8(AnsiSafeBytes(piece.text));
  }
  return out;
}

std::string RenderHtmlPage(const std::vector<DisplayPiece>& pieces, const std::string& title) {
  // One row is open at any time: a line end closes it and opens the next, a clear starts over with
  // a new one, and the last is closed after the loop.
  std::string rows = "<div class=\"row\">";
  for (const DisplayPiece& piece : pieces) {
    switch (piece.kind) {
      case DisplayPiece::Kind::ClearScreen:
        rows = "<div class=\"row\">";  // what came before is wiped off the screen
        break;
      case DisplayPiece::Kind::LineEnd:
        rows += "</div><div class=\"row\">";  // no text between rows: the grid is pre-formatted
        break;
      case DisplayPiece::Kind::Text:
        rows += HtmlSpan(piece);
        break;
    }
  }
  rows += "</div>";
  // The title is escaped because the caller may pass a file name; rows is already markup, its text
  // having been escaped in HtmlSpan.
  return "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n<title>" + HtmlEscaped(title) +
         "</title>\n<style>" + HtmlStyle() + "</style>\n</head>\n<body>\n<div class=\"screen\">\n" + rows +
         "\n</div>\n</body>\n</html>\n";
}

}  // namespace kaldo
