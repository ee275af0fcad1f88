/*
 * Checks which addresses may be handed to the system browser and how they get there. IsOpenable is
 * tested with tables of web and file addresses, and Open is tested first with a recording launcher
 * and then with the real opener running a script in place of xdg-open. The launcher, the log sink,
 * the allowed page directory and PATH are all process-wide, so each test puts back what it
 * changed.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "engine/scene/Log.h"
#include "game/services/SystemBrowser.h"

namespace mischief {
namespace {

TEST(SystemBrowserTest, OnlyPlainHttpAndHttpsAddressesAreOpened) {
  struct Case {
    const char* url;
    bool ok;
  } cases[] = {
      {"http://example.com", true},
      {"https://example.com/privacy?lang=en#top", true},
      {"HTTPS://EXAMPLE.COM/terms", true},
      {"https://example.com/$(id);rm", true},  // odd, but only ever one argument, no shell
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"mailto:someone@example.com", false},
      {"ftp://example.com/file", false},
      {"", false},
      {"https://example.com/a b", false},
      {" https://example.com", false},
      {"https://example.com\n--help", false},
      {"https://example.com\t", false},
      {"--version", false},
      {"http://", false},
      {"https:///path", false},
      {"http:example.com", false},
      {"httpx://example.com", false},
      {"https://exa\xc3\xa9mple.com", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(SystemBrowser::IsOpenable(c.url), c.ok) << '"' << c.url << '"';
  // Each character here is allowed, so it is the length alone that gets the address refused.
  EXPECT_FALSE(SystemBrowser::IsOpenable("https://example.com/" + std::string(3000, 'a')));
}

// The shipped legal pages open from files; nothing else on the disk does.
TEST(SystemBrowserTest, FileAddressesOpenOnlyTheShippedHtmlPages) {
  namespace fs = std::filesystem;
  const fs::path root = fs::temp_directory_path() / "mischief-browser-pages";
  // The directory has a fixed name, so leftovers of an earlier run that stopped halfway are
  // cleared first.
  fs::remove_all(root);
  fs::create_directories(root / "legal");
  std::ofstream(root / "legal/terms.html") << "<p>terms</p>";
  std::ofstream(root / "legal/notes.txt") << "notes";
  std::ofstream(root / "outside.html") << "<p>not ours</p>";
  // The link sits in the allowed directory and ends in .html; only following it to its target
  // shows that it leads outside.
  fs::create_symlink(root / "outside.html", root / "legal/link.html");
  const std::string legal = (root / "legal").string();
  EXPECT_FALSE(SystemBrowser::IsOpenable("file://" + legal + "/terms.html")) << "none allowed yet";
  // The same terms.html address was refused one line earlier, so permission comes from this call
  // and not from the file's type.
  SystemBrowser::AllowLocalPages(legal);
  const struct {
    std::string url;
    bool ok;
  } cases[] = {
      {"file://" + legal + "/terms.html", true},
      {"FILE://" + legal + "/terms.html", true},
      {"file://" + legal + "/notes.txt", false},
      {"file://" + legal + "/missing.html", false},
      {"file://" + legal + "/../outside.html", false},
      {"file://" + legal + "/link.html", false},  // a link out of the directory
      {"file://" + legal, false},
      {"file:///etc/passwd", false},
      {"file://relative/terms.html", false},
  };
  for (const auto& c : cases) EXPECT_EQ(SystemBrowser::IsOpenable(c.url), c.ok) << c.url;
  SystemBrowser::AllowLocalPages("");
  fs::remove_all(root);
}

// Two of the three calls are refused, so the launcher must run once and the log must hold two
// lines.
TEST(SystemBrowserTest, ARefusedAddressNeverReachesTheLauncherAndLeavesOneLine) {
  int launched = 0;
  SystemBrowser::SetLauncher([&](const std::string&) {
    ++launched;
    return true;
  });
  std::vector<std::string> lines;
  eng::LogSink previous = eng::SetLogSink([&](std::string_view l) { lines.emplace_back(l); });
  EXPECT_FALSE(SystemBrowser::Open("file:///etc/passwd"));
  // The address contains a line break. Written out raw, it would let the text after it pass for a
  // log line of its own.
  EXPECT_FALSE(SystemBrowser::Open("https://x.example\nspoofed line"));
  EXPECT_TRUE(SystemBrowser::Open("https://example.com"));
  // Sink and launcher capture local variables, so both are reset before the assertions.
  eng::SetLogSink(previous);
  SystemBrowser::SetLauncher({});
  EXPECT_EQ(launched, 1);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1].find('\n'), std::string::npos) << "the address is logged unescaped";
}

// The real opener, against a stand-in xdg-open first on PATH that records its arguments: the
// address arrives as one argument, untouched by any shell.
TEST(SystemBrowserTest, TheOpenerStartsXdgOpenWithTheAddressAsItsOneArgument) {
  // mkdtemp replaces the X characters in place, so it needs a writable buffer and not a literal.
  std::string tmpl = (std::filesystem::temp_directory_path() / "mischief-browser-XXXXXX").string();
  const std::filesystem::path dir = mkdtemp(tmpl.data());
  const std::filesystem::path out = dir / "args.txt";
  {
    std::ofstream script(dir / "xdg-open");
    // The script writes the number of arguments and then each argument, all followed by "|". It
    // writes to a temporary name and renames it, so the waiting loop below cannot find a
    // half-written file.
    script << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << out.string() << ".tmp\"\nmv \""
           << out.string() << ".tmp\" \"" << out.string() << "\"\n";
  }
  // Without the execute bit the script would not be run as a command.
  std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
  const std::string oldPath = getenv("PATH") ? getenv("PATH") : "";
  // Our directory comes first, so its xdg-open is found before an installed one. The old value is
  // restored straight after Open, ahead of the assertion that may end the test.
  setenv("PATH", (dir.string() + ":" + oldPath).c_str(), 1);

  // If a shell ever read this address, it would run touch and leave a file named pwned in the
  // working directory, which is checked at the end.
  const std::string url = "https://example.com/$(touch${IFS}pwned);`id`&x=1|y";
  const bool started = SystemBrowser::Open(url);
  setenv("PATH", oldPath.c_str(), 1);
  ASSERT_TRUE(started);
  // The script runs as a separate process, so its output may come later; the loop waits at most
  // 500 times 10 ms, or 5 seconds.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  std::ifstream in(out);
  std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(args, "1|" + url + "|");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace
}  // namespace mischief
