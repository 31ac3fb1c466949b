// Quillmark: the application. Its windows are drawn by the user's web
// browser: the program listens on 127.0.0.1, prints its address, opens it in
// the browser and runs the application thread until the person quits.
//
//   quillmark [--port N] [--no-browser] [FILE]
//
// With FILE the program starts with that tax file open; when this user runs
// the program already, the file is handed to that run, which opens it as its
// File > Open does (asking first about unsaved changes), and this one ends.
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <thread>
#include <malloc.h>
#include <unistd.h>

#include "file/PrintAll.h"
#include "filing/Interpreter.h"
#include "forms/FormFactory.h"
#include "model/Startup.h"
#include "platform/Foundation.h"
#include "ui/AppDelegate.h"
#include "ui/Controllers.h"
#include "ui/MainWindow.h"
#include "ui/kit/Application.h"
#include "ui/kit/Browser.h"
#include "ui/kit/BrowserBackend.h"
#include "ui/kit/FileHandoff.h"

namespace fs = std::filesystem;

namespace {

// The folder holding config/ and web/: beside the program when it has them,
// else the application folder of the build the program was made by.
std::string applicationFolder(const char* argv0) {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (ec) exe = fs::absolute(argv0, ec);
    for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path())
        if (fs::is_regular_file(dir / "config/form.lst") && fs::is_directory(dir / "web")) return dir.string();
    return QUILLMARK_APP_DIR;
}

void usage() { std::fprintf(stderr, "usage: quillmark [--port N] [--no-browser] [FILE]\n"); }

// The forwarding page holds the run's token, so a terminate, hang-up or
// interrupt signal removes it and its folder, as a normal quit does, before
// the program ends as the signal says. The handler is installed before the
// page is written, so no signal finds the page without it. It makes only
// async-signal-safe calls: the paths are ready before it is installed.
char forwardingPage[PATH_MAX];
char forwardingFolder[PATH_MAX];

extern "C" void removeForwardingPageAndEnd(int signal) {
    ::unlink(forwardingPage);
    ::rmdir(forwardingFolder);
    // The handler was reset to the default as it was entered: the signal,
    // raised again, ends the program once the handler returns.
    ::raise(signal);
}

void removeForwardingPageOnSignals(const std::string& page) {
    const std::size_t slash = page.rfind('/');
    if (page.empty() || slash == std::string::npos || page.size() >= sizeof forwardingPage) return;
    std::memcpy(forwardingPage, page.c_str(), page.size() + 1);
    std::memcpy(forwardingFolder, page.c_str(), slash);
    forwardingFolder[slash] = '\0';
    struct sigaction action {};
    action.sa_handler = removeForwardingPageAndEnd;
    sigfillset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (int signal : {SIGTERM, SIGHUP, SIGINT}) ::sigaction(signal, &action, nullptr);
}


}  // namespace

int main(int argc, char** argv) {
    // Two allocator arenas: the application thread's and one the server's
    // workers share. An arena of each worker's own would keep the most that
    // worker ever held, and a long session would go on growing by their sum.
    mallopt(M_ARENA_MAX, 2);
    // A write beyond the file-size limit fails with "File too large", which
    // the save reports, instead of ending the program.
    ::signal(SIGXFSZ, SIG_IGN);
    int port = 0;
    bool openBrowser = true;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--port" && i + 1 < argc) {
            port = kit::parsePort(argv[++i]);
            if (port == 0) {
                usage();
                return 2;
            }
        } else if (a == "--no-browser") {
            openBrowser = false;
        } else if (file.empty() && !a.empty() && a[0] != '-') {
            file = a;
        } else {
            usage();
            return 2;
        }
    }

    // A file for the run this user has already: it opens it there.
    std::string why;
    const std::string handoffFolder = kit::handoffFolder(why);
    if (!file.empty()) {
        std::error_code ec;
        fs::path absolute = fs::absolute(file, ec);
        if (!ec) file = absolute.lexically_normal().string();
        if (!handoffFolder.empty() && kit::handFileTo(handoffFolder, file)) {
            std::cout << "Quillmark is running already: " << file << " was handed to it." << std::endl;
            return 0;
        }
    }
    if (handoffFolder.empty())
        std::fprintf(stderr, "Quillmark: files cannot be handed to this run later: %s\n", why.c_str());

    std::clog << qm::format("Build number: %f", qm::kitVersionNumber) << std::endl;
    qm::myAppDirectory = applicationFolder(argv[0]);

    kit::BrowserBackend::Options options;
    options.dataFolder = qm::myAppDirectory + "/config";
    options.webFolder = qm::myAppDirectory + "/web";
    options.port = port;
    auto backend = std::make_unique<kit::BrowserBackend>(options);
    if (!backend->start()) {
        std::fprintf(stderr, "Quillmark: %s\n", backend->startError().c_str());
        return 1;
    }
    kit::BrowserBackend* server = backend.get();
    kit::Application& app = kit::Application::shared();
    app.useManualClock(false);
    app.setBackend(std::move(backend));

    // Each work book the windows start brings its review, filing interpreter and print-all run.
    qm::installInterpreter();
    qm::installPrintRun();
    std::string forward;
    kit::FileHandoff handoff;
    {
        qm::MainWindow mainWindow(qm::returnForms());
        mainWindow.awake();
        // The file given, then each file a later run hands over, is opened on
        // the application thread as a file handed by the desktop is.
        auto open = [&app](const std::string& path) {
            app.post([path] {
                if (qm::appDelegate) qm::appDelegate->application_openFile(path);
            });
        };
        if (!file.empty()) open(file);
        if (!handoffFolder.empty() && !handoff.listen(handoffFolder, open, why))
            std::fprintf(stderr, "Quillmark: files cannot be handed to this run later: %s\n", why.c_str());
        std::cout << "Quillmark is running at " << server->address() << std::endl;
        // The browser is given a page of this user's that forwards to the
        // address: the token never shows on a command line.
        if (openBrowser) forward = kit::writeForwardingPage(server->address(), removeForwardingPageOnSignals);
        if (openBrowser && (forward.empty() || !kit::launchAppWindow("file://" + forward)))
            std::cout << "Open that address in your web browser." << std::endl;
        app.run();
        handoff.stop();
        // Let the browser take the last batch before the server stops.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    server->stop();
    kit::removeForwardingPage(forward);
    return 0;
}
