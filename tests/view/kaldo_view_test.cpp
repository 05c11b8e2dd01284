/*
 * Checks the viewer from parsing to the finished program. ParseDisplayCodes turns text with @
 * codes into pieces, each a clear, a line end or text with an attribute, and the render functions
 * turn the same pieces into terminal, ANSI, plain text or HTML output. SplitRipScene separates
 * leading RIP lines from the text that follows them. The last tests run the built program and look
 * at its exit status and its two output streams.
 */
#include <gtest/gtest.h>

#include "fakes/process.h"
#include "fakes/temp_dir.h"
#include "view/display_codes.h"
#include "view/rip_summary.h"
#include "view/view_outputs.h"

namespace kaldo {
namespace {

using Kind = DisplayPiece::Kind;

TEST(ParseDisplayCodes, ReadsColourCodesAndTheClearScreen) {
  const auto pieces = ParseDisplayCodes("@CLS@ \r\n@0B@\xB3@0F@Ada\nx");
  ASSERT_EQ(pieces.size(), 7u);
  EXPECT_EQ(pieces[0].kind, Kind::ClearScreen);
  EXPECT_EQ(pieces[1].text, " ");
  // Text before any colour code has the default attribute 0x07.
  EXPECT_EQ(pieces[1].attribute, 0x07);
  EXPECT_EQ(pieces[2].kind, Kind::LineEnd);
  EXPECT_EQ(pieces[3].text, "\xB3");
  EXPECT_EQ(pieces[3].attribute, 0x0B);
  EXPECT_EQ(pieces[4].text, "Ada");
  EXPECT_EQ(pieces[4].attribute, 0x0F);
  EXPECT_EQ(pieces[5].kind, Kind::LineEnd);
  EXPECT_EQ(pieces[6].attribute, 0x0F);  // a line end keeps the colour
}

TEST(ParseDisplayCodes, TextThatLooksLikeACodeStaysText) {
  // A colour code needs two hexadecimal digits, capitals only, and the closing @. Anything else
  // has to come through character for character.
  for (const char* text : {"@0f@", "a@b.com", "@@", "@0F", "@0G@", "@CLS", "@@0F", "x@"}) {
    const auto pieces = ParseDisplayCodes(text);
    std::string shown;
    for (const auto& piece : pieces) shown += piece.text;
    EXPECT_EQ(shown, text) << text;
  }
  // The first @ opens no code and stays as text, but the parser must try again at the second,
  // which does: @0F@ colours the x.
  const auto pieces = ParseDisplayCodes("@@0F@x");
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].text, "@");
  EXPECT_EQ(pieces[1].text, "x");
  EXPECT_EQ(pieces[1].attribute, 0x0F);
}

TEST(ColoursOf, BrightForegroundsAndBlinkingBackgrounds) {
  struct Case {
    std::uint8_t attribute;
    int foreground, background;
    bool blink;
  };
  // Bit 0x80 means blink, not a bright background, which leaves three bits for the background:
  // 0x9F is 15 on 1 with blink, and 0xF0 is 0 on 7 with blink.
  for (const Case& c : {Case{0x07, 7, 0, false}, Case{0x08, 8, 0, false}, Case{0x09, 9, 0, false},
                        Case{0x0B, 11, 0, false}, Case{0x0D, 13, 0, false}, Case{0x0E, 14, 0, false},
                        Case{0x0F, 15, 0, false}, Case{0x1E, 14, 1, false}, Case{0x9F, 15, 1, true},
                        Case{0xF0, 0, 7, true}}) {
    const PcColours colours = ColoursOf(c.attribute);
    EXPECT_EQ(colours.foreground, c.foreground) << int(c.attribute);
    EXPECT_EQ(colours.background, c.background) << int(c.attribute);
    EXPECT_EQ(colours.blink, c.blink) << int(c.attribute);
  }
}

TEST(ViewOutputs, DrawCodePage437InEveryForm) {
  const auto pieces = ParseDisplayCodes("@CLS@@09@\xD5\xCD@0B@\xB3@8F@hot\r\n");
  const std::string glyphs = "\xE2\x95\x92\xE2\x95\x90";  // the double rule and its corner
  const std::string bar = "\xE2\x94\x82";
  const std::string terminal = RenderForTerminal(pieces);
  EXPECT_NE(terminal.find("\x1b[0;94;40m" + glyphs), std::string::npos);
  EXPECT_NE(terminal.find("\x1b[0;96;40m" + bar), std::string::npos);
  EXPECT_NE(terminal.find("\x1b[0;97;40;5mhot"), std::string::npos);
  EXPECT_EQ(terminal.find("\x1b[2J"), std::string::npos);  // a preview never wipes the terminal
  const std::string ansi = RenderAnsiFile(pieces);
  // The ANSI file keeps the clear that the terminal preview leaves out.
  EXPECT_NE(ansi.find("\x1b[2J"), std::string::npos);
  // The file also keeps the code page 437 bytes as they are, whereas the other forms carry UTF-8
  // glyphs.
  EXPECT_NE(ansi.find("\x1b[0;94;40m\xD5\xCD"), std::string::npos);
  EXPECT_NE(ansi.find("\x1b[0;96;40m\xB3"), std::string::npos);
  // Plain text drops the colours and the clear, and a line end becomes a single LF.
  EXPECT_EQ(RenderPlainText(pieces), glyphs + bar + "hot\n");
  const std::string html = RenderHtmlPage(pieces, "t");
  EXPECT_NE(html.find("<span class=\"f9 b0\">" + glyphs + "</span>"), std::string::npos);
  EXPECT_NE(html.find("<span class=\"f15 b0 blink\">hot</span>"), std::string::npos);
  EXPECT_NE(html.find(".f11{color:#55FFFF}"), std::string::npos);
}

TEST(ViewOutputs, NeverPassAControlByteOrMarkup) {
  const auto pieces = ParseDisplayCodes("\x1B[2J<b>&\x07");
  // ESC and BEL each turn into a blank, so what followed the ESC is shown as ordinary text.
  EXPECT_EQ(RenderPlainText(pieces), " [2J<b>& ");
  EXPECT_EQ(RenderAnsiFile(pieces).find("\x1B[2J<"), std::string::npos);
  const std::string html = RenderHtmlPage(pieces, "<t>");
  // Markup characters are escaped in HTML, so <b> appears as text and never becomes a tag.
  EXPECT_NE(html.find("&lt;b&gt;&amp;"), std::string::npos);
  EXPECT_EQ(html.find("<b>"), std::string::npos);
}

TEST(RipSummary, CountsTheSceneAndFindsTheBanner) {
  const RipParts parts = SplitRipScene("!|1K|*\r\n!|1U0B0B00000000<>My Board<>\r\n@CLS@\r\n@07@row\r\n");
  EXPECT_TRUE(parts.isRip);
  // The bar separates commands within a line: the first line holds 1K and *, the second 1U, three
  // in all.
  EXPECT_EQ(parts.sceneLines, 2);
  EXPECT_EQ(parts.commands, 3);
  EXPECT_EQ(parts.bannerLabel, "My Board");
  // The text begins right after the last scene line and keeps its codes and line ends for the
  // parser.
  EXPECT_EQ(parts.text, "@CLS@\r\n@07@row\r\n");
  EXPECT_EQ(RipSummaryLine(parts), "RIP scene: 2 scene lines, 3 commands, banner \"My Board\"");
  // A display file without scene lines must not be taken for RIP.
  EXPECT_FALSE(SplitRipScene("@CLS@ \r\n").isRip);
}

TEST(KaldoViewProcess, AnswersHelpVersionAndRefusesWhatItCannotDo) {
  const auto help = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--help"}});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.output.find("Usage: kaldo-view"), std::string::npos);
  const auto version = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--version"}});
  EXPECT_EQ(version.exitStatus, 0);
  EXPECT_EQ(version.output, "kaldo-view 1.0.0\n");
  const auto unknown = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--colour"}});
  // Status 2 stands for a wrong call and 1 for a file that cannot be read. Both messages go to the
  // error stream, so normal output stays empty for a wrong option.
  EXPECT_EQ(unknown.exitStatus, 2);
  EXPECT_EQ(unknown.output, "");
  EXPECT_NE(unknown.error.find("unknown option '--colour'"), std::string::npos);
  const auto missing = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"/no/such/LASTCALL.BBS"}});
  EXPECT_EQ(missing.exitStatus, 1);
  EXPECT_NE(missing.error.find("cannot read '/no/such/LASTCALL.BBS'"), std::string::npos);
}

TEST(KaldoViewProcess, ConvertsAFileOrStandardInput) {
  testing::TempDir dir;
  testing::WriteFile(dir / "rip", "!|1U0B0B00000000<>Board<>\r\n@CLS@\r\n@0F@Ada\r\n");
  const auto text = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--text", dir / "rip"}});
  EXPECT_EQ(text.exitStatus, 0);
  // The clear vanishes in plain text but the line end after it stays, hence the empty first line.
  EXPECT_EQ(text.output, "\nAda\n");
  // The summary goes to the error stream, so redirected output holds only the converted text. Its
  // wording is the same for one line as for several.
  EXPECT_EQ(text.error, "RIP scene: 1 scene lines, 1 commands, banner \"Board\"\n");
  // Without a file name the program reads standard input.
  const auto piped = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--text"}, .input = "@0E@\xCD\r\n"});
  EXPECT_EQ(piped.output, "\xE2\x95\x90\n");
}

}  // namespace
}  // namespace kaldo
