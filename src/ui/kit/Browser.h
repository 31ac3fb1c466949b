// Opening addresses in the user's web browser, never through a shell: the
// browser program is started directly with the address as its argument.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace kit {

// True for the addresses we hand to a browser: http://, https:// and file://
// (scheme compared without regard to case), with no control characters.
bool isOpenableURL(const std::string& url);

// The browser programs tried, in order: $QUILLMARK_BROWSER when set (a
// program path or name, no arguments), then xdg-open, chromium, firefox.
std::vector<std::string> browserCandidates();

// Starts the first browser found in PATH with the address as its one
// argument; returns false when the address is refused or none could start.
// The child is detached; its exit is never waited for by the caller.
bool launchBrowser(const std::string& url);

// Opens the application's main window: a Chromium app window
// (chromium --app=URL) when chromium is installed, else launchBrowser(url).
bool launchAppWindow(const std::string& url);

// A page that forwards the browser to `url`, so that the address (and the
// token in it) is never on a command line, where any local user could read
// it. The page is written in a new folder that only this user can enter;
// removeForwardingPage removes both. Empty when it cannot be written.
// `named` is called with the page's path before the page is written, so a
// caller can arrange for its removal (on a signal) before it exists.
std::string writeForwardingPage(const std::string& url, const std::function<void(const std::string&)>& named = {});
void removeForwardingPage(const std::string& page);

// Starts `program` with `args` (argv[1..]) by fork/exec, detached, without a
// shell. Returns false when the program could not be started.
bool spawnDetached(const std::string& program, const std::vector<std::string>& args);

}  // namespace kit
