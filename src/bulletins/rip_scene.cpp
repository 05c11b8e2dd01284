#include "bulletins/rip_scene.h"

#include "bulletins/display_rows.h"

namespace kaldo {

namespace {

// Paired by index with the ten fields of ListRow. The lead-ins take 86 bytes together (4, then
// eight of 9 and one of 10), which leaves 69 for the fields in a row of 155. The node's lead-in
// has the extra blank.
const RowLeadIns kRipLeadIns = {
    "@07@",         "@09@\xB3@07@", "@09@\xB3@0F@", "@09@\xB3@0B@", "@09@\xB3 @07@",
    "@09@\xB3@0F@", "@09@\xB3@0E@", "@09@\xB3@0F@", "@09@\xB3@0E@", "@09@\xB3@0D@",
};

// The title words (above, inside and below the boxes) and the two credits.
const char* const kFirstTitleWord = "WC";
const char* const kSecondTitleWord = "Trellow";
const char* const kThirdTitleWord = "KALDO";
const char* const kFirstCredit = "KALDO last callers door";
const char* const kSecondCredit = "KALDO v1.0 by the KALDO developers";

// Each X command carries a column and a row of two base-36 digits: X1W1X is column 68, row 69.
const char* const kPixelLines[6] = {
    "!|X1W1X|X1M15|X0L2R|X1257|XCF0W|XCR0X|XDZ1E|XDZ2J|XEC4U|XER7Y|XEW8L|XEV7K|XE25A",
    "!|XE754|XEF1O|XEF1S|XEH39|XEM3N|XEN4F|XEN5L|XEN60|XEO6L|XEP6T|XEW68|XEW5M|XF54T",
    "!|XFD3T|XFE2Y|XFC29|XF91N|XET1K|XE31F|XCU17|XBR17|XBI17|XBC17|XC416|XCZ1I|XDY2M",
    "!|XDZ34|XDY4W|XDS6V|XE28F|XEG7A|XEG76|XEG4F|XEI3Y|XEJ3Z|XEK40|XEL3Z|XEL3W|XEL3W",
    "!|XEL3X|XEM3X|XEM3X|XEM3V|XEN3T|XEN3N|XEC2G|XEB2D|XE324|XE31T|XE61R|XEJ1H|XF119",
    "!|XFQ0U|XFU2I|XFS5A|XFX6R|XG37U|X3H0W|X3F0W|X2D0Y|X211C|X1Z1T|X212S|X1W3D|X1T4V",
};

void AddTitleScene(std::vector<std::string>& lines) {
  lines.push_back("!|1K|*|1B0K0A0200LC030F000F080700000F0700000K|w0015271610|W00|Y00000100");
  lines.push_back("!|1U863X00000000<><>|1B140K0200LC030F000F080700000F07000014|1U7W3S00000000<><>");
  lines.push_back("!|1B1O0P0200LC030F000F080700000F0700001O|1U7L3Q00000000<><>");
  lines.push_back("!|1B280U0200LC030F000F080700000F07000028|1U7B3N00000000<><>");
  lines.push_back("!|1B2S140200LC030F000F080700000F0700002S|1U703I00000000<><>");
  lines.push_back("!|1B3C1E0200LC030F000F080700000F0700003C|1U6T3D00000000<><>");
  lines.push_back("!|1B461Y0200LC030F000F080700000F07000046|1U6E3200000000<><>");
  lines.push_back("!|1B50280200LC040F000F080700000F07000050|1U5Z2W00000000<><>");
  lines.push_back("!|1B5K2I0200LC040F000F080700000F0700005K|1U5N2Q00000000<><>");
  lines.push_back("!|1B6E320200LC050F000F080700000F0700006E|1U572G00000000<><>");
  lines.push_back(std::string("!|1B6Y3C0200M806000F0F080700000F0700006Y|Y04000800|1U4V2A00000000<>") +
                  kSecondTitleWord + "<>|c0B");
  lines.push_back(std::string("!|Y01000700|@6D05") + kFirstTitleWord + "|@5Q5O" + kThirdTitleWord +
                  "|c0D|Y02000400");
  lines.push_back(std::string("!|@4G7K") + kFirstCredit + "|c00|X2E10|X3110|X3I0Z");
  lines.push_back("!|1B5K0K02008000040F0F080700000F0700005K");
  for (int run = 0; run < 4; ++run) {
    for (const char* pixels : kPixelLines) lines.push_back(pixels);
  }
  lines.push_back("!|X1O6O|X1Q7B|X1U7A|X207C|X276F|X215L|#|#|#");
}

void AddListScreen(std::vector<std::string>& lines, const std::string& bannerLabel) {
  lines.push_back("!|1K|*|1BH8140200M806000F0F080700080F070000H8|w0010271610|W00|Y01000400");
  // The label goes in as configured, between the "<>" marks that part a button's texts;
  // DisplayField is not applied to it.
  lines.push_back("!|1U0B0B00000000<>" + bannerLabel + "<>");
  lines.push_back("!|1B4G0K0200M806000F0B010900000F0700004G|Y00000100");
  lines.push_back("!|1UCQ0L00000000<>Trellow v1.0<>|1BHI0F0200M802000F0F080700000F070000HI");
  lines.push_back("!|1U061O00000000<><>|1B0P0A02008000000F0F080700000F0700000P");
  lines.push_back("!|1U0D1Q00000000<>Time<>|1U1E1Q00000000<>Date<>|1U311Q00000000<>Caller<>");
  lines.push_back("!|1U7O1Q00000000<>From<>|1UC51Q00000000<>Node<>|1UD61Q00000000<>Baud<>");
  lines.push_back("!|1UE71Q00000000<>Ups<>|1UEZ1Q00000000<>Dns<>|1UFV1Q00000000<>Msgs<>");
  lines.push_back("!|1UGU1Q00000000<>Grpx<>|w00051Z0802|w0005040702|w0006270M02|c05|Y02000400");
  const std::string credit = std::string("!|@4K8Y") + kSecondCredit + "|#|#|#";
  lines.push_back(credit);
  lines.push_back(credit);
}

}  // namespace

std::vector<std::string> RipSceneLines(const std::string& bannerLabel) {
  std::vector<std::string> lines;
  lines.reserve(50);
  AddTitleScene(lines);
  AddListScreen(lines, bannerLabel);
  return lines;
}

void WriteRipScene(RunContext& run, Services& services) {
  TextWriter& writer = services.files.CreateReplacingWriter(run.config.ripScenePath());
  for (const std::string& line : RipSceneLines(run.config.ripButtonLabel())) writer.WriteTextLine(line);
  writer.WriteTextLine("@CLS@");
  WriteListRows(writer, run.recent, UsesAliasForm(run.config.nameMode()), kRipLeadIns);
  services.files.CloseFile(writer);
}

}  // namespace kaldo
