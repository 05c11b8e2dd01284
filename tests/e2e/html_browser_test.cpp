/*
 * Follows a bulletin all the way to a browser: the door writes it, the viewer turns it into HTML,
 * and headless Chromium renders the page. A script added to a copy of the page writes computed
 * colours into the DOM, and the test searches the dumped DOM for them. The unchanged page and a
 * screenshot of it go to the artifact directory, where they remain after the test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>

#include "e2e/door_process.h"

namespace kaldo {
namespace {

// Headless Chromium as the workplace runs it: no background traffic, a fresh
// profile, and no sandbox only when the tests run as root.
std::string Chromium(const std::string& profile) {
  // The time limit keeps a hanging browser from blocking the test run.
  std::string command = "timeout 90 chromium --headless --disable-gpu --disable-quic --no-first-run "
                        "--disable-background-networking --disable-component-update --disable-sync "
                        "--user-data-dir='" + profile + "'";
  if (geteuid() == 0) command += " --no-sandbox";
  return command;
}

// Computes what the browser shows in known cells of the page and puts it in the DOM.
const char* const kProbeScript = R"(<script>
const rows = document.querySelectorAll('.row');
const cell = (row, text) => [...rows[row].querySelectorAll('span')].find(s => s.textContent.trim() === text);
const look = s => s ? getComputedStyle(s).color + ' on ' + getComputedStyle(s).backgroundColor + ' [' + s.textContent + ']' : 'missing';
const out = document.createElement('pre');
out.id = 'probe';
out.textContent = 'name=' + look(cell(5, 'NightOwl')) + '\nbar=' + look(cell(5, '\u2502')) + '\nrows=' + rows.length;
document.body.appendChild(out);
</script>)";

TEST(HtmlPageInABrowser, ShowsTheBulletinInThePcColours) {
  if (testing::ShellOutput("command -v chromium").empty()) GTEST_SKIP() << "chromium is not installed";
  testing::DoorHome home;
  home.WriteStandardConfig();
  testing::Caller caller;
  home.WriteDropFile("2", caller);
  ASSERT_EQ(testing::RunDoorProcess(home, "2").exitStatus, 0);

  std::filesystem::create_directories(KALDO_ARTIFACT_DIR);
  const std::string page = std::string(KALDO_ARTIFACT_DIR) + "/lastcallers.html";
  const auto html = testing::RunProcess(KALDO_VIEW_BINARY, {.arguments = {"--html", home.BulletinPath()}});
  ASSERT_EQ(html.exitStatus, 0);
  testing::WriteFile(page, html.output);
  std::string probed = html.output;
  // Placed just before the closing body tag, so the rows are already parsed when the script looks
  // for them.
  probed.insert(probed.rfind("</body>"), kProbeScript);
  testing::WriteFile(home / "probe.html", probed);

  const std::string dom = testing::ShellOutput(Chromium(home / "profile") + " --dump-dom 'file://" + home / "probe.html" + "' 2>/dev/null");
  // Row 5 is the first caller row, after five heading lines. There is no closing bracket in the
  // expected text because the name's cell may carry padding; the script trims it to find the cell
  // but prints it whole.
  EXPECT_NE(dom.find("name=rgb(255, 255, 255) on rgb(0, 0, 0) [NightOwl"), std::string::npos) << dom.substr(0, 400);
  // This is bright cyan, colour 0B of the PC palette, which the bulletin uses for its bars; the
  // name above is in 0F, white.
  EXPECT_NE(dom.find("bar=rgb(85, 255, 255) on rgb(0, 0, 0) [\u2502]"), std::string::npos);
  EXPECT_NE(dom.find("rows=7"), std::string::npos);  // five heading lines, one row, the empty end

  const std::string screenshot = std::string(KALDO_ARTIFACT_DIR) + "/lastcallers.png";
  // A picture from an earlier run would make the checks below pass without a new one.
  std::filesystem::remove(screenshot);
  testing::ShellOutput(Chromium(home / "profile") + " --hide-scrollbars --window-size=800,200 --screenshot='" + screenshot +
        "' 'file://" + page + "' 2>/dev/null");
  ASSERT_TRUE(std::filesystem::exists(screenshot));
  EXPECT_GT(std::filesystem::file_size(screenshot), 1000u);
}

}  // namespace
}  // namespace kaldo
