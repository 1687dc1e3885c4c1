/*
 * Runs the framework's start-up with made-up command lines and a main function that records what
 * reaches it. The fixture swaps in an empty window object list, start() passes the words to
 * frameworkMain, and the tests then read the results from the globals below. Those globals outlive
 * a single start, so a test may start several times.
 */
#include "tests/ui/RecordingWindow.h"
#include "ui/Program.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> created;
std::vector<std::string> received;
int receivedArgc = 0;
int quitWith = -1;

class Listed : public WindowObject {
public:
    explicit Listed(const char* name) : name(name) {}
    void create() override { created.push_back(name); }
    std::string name;
};

int recordingMain(int argc, String* argv) {
    receivedArgc = argc;
    received.clear();
    // Copied into std::string so that the tests can compare the words after frameworkMain has
    // returned.
    for (int i = 0; i < argc; ++i) received.emplace_back(argv[i].c_str());
    // Zero is a valid exit code, so only a negative value means that no quit message is posted and
    // the message loop is not entered.
    if (quitWith >= 0) {
        platform::postQuit(quitWith);
        program.run();
    }
    return 0;
}

// Start-up runs with a list of its own; whatever the other tests left is put back.
class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        saved = windowObjects();
        windowObjects() = WindowObjects{};
        // Must be reset before a test builds its objects, since one built after start-up is
        // expected to stay off the list.
        windowObjectsStarted() = false;
        created.clear();
        quitWith = -1;
    }
    void TearDown() override {
        windowObjects() = saved;
        windowObjectsStarted() = true;
    }
    int start(std::vector<std::string> words) {
        words.insert(words.begin(), "/usr/bin/vektorbau");
        std::vector<char*> argv;
        // The pointers lead into the strings of words, which must not change from here until
        // frameworkMain returns.
        for (std::string& w : words) argv.push_back(w.data());
        argv.push_back(nullptr);
        return frameworkMain(int(words.size()), argv.data(), recordingMain);
    }
    WindowObjects saved;
};

TEST_F(ProgramTest, WindowObjectsAreCreatedInOnePassInOrder) {
    Listed window("window"), menu("menu"), help("help");
    start({});
    Listed late("late");  // after start-up: its owner creates it
    EXPECT_EQ(created, (std::vector<std::string>{"window", "menu", "help"}));
    EXPECT_TRUE(program.started);
    EXPECT_TRUE(windowObjectsStarted());
    EXPECT_EQ(windowObjects().tail, &help);
}

TEST_F(ProgramTest, CommandLineWords) {
    std::vector<std::string> twenty;
    for (int i = 1; i <= 20; ++i) twenty.push_back("w" + std::to_string(i));
    start(twenty);
    // The path and twenty words make 21 entries; 16 arrive, argumentZero and w1 to w15.
    EXPECT_EQ(receivedArgc, 16);
    ASSERT_EQ(received.size(), 16u);
    EXPECT_EQ(received[0], argumentZero);  // not the program's path
    EXPECT_EQ(received[1], "w1");
    EXPECT_EQ(received[15], "w15");

    start({});
    EXPECT_EQ(receivedArgc, 1);
    EXPECT_EQ(received[0], argumentZero);

    start({"Größe Übung.vek", " \t", "zwei"});
    EXPECT_EQ(receivedArgc, 3);  // white space alone is no word; a quoted blank stays inside
    EXPECT_EQ(received[1], "Größe Übung.vek");
    EXPECT_EQ(received[2], "zwei");
}

TEST_F(ProgramTest, ExitCodeComesFromTheQuitMessage) {
    quitWith = 3;
    // recordingMain itself returns 0, so the 3 can only come from the quit message.
    EXPECT_EQ(start({}), 3);
    EXPECT_EQ(program.message.message, unsigned(platform::MSG_QUIT));
    quitWith = 0;
    EXPECT_EQ(start({}), 0);
}

}  // namespace
