/*
 * Checks RecordStore against a real database file in a scratch folder. A test usually flushes
 * through one store and reads through another opened on the same folder, so the value has to come
 * from disk and not from the first store's memory. Stores made as temporaries end with their
 * statement, and the next open counts on their write being finished by then. Work that lowers
 * privileges, limits file size, competes for the file or gets killed runs in a forked child, which
 * reports back only by its exit status.
 */
#include "platform/files.hpp"
#include "platform/records/record_store.hpp"
#include "tests/support/mutation.hpp"
#include "tools/common/scratch_folder.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace platform {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// Runs `work` in a process of its own, whose exit status says whether its expectations held.
pid_t spawn(const std::function<void()>& work) {
    // Output still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("cannot fork");
    if (child > 0) return child;
    work();
    std::fflush(nullptr);
    // Leaves without returning into the test body, which the parent is running too. _exit skips
    // the stdio flush, hence the one above. The child inherits the failures recorded before the
    // fork, so those also make the status 1.
    _exit(testing::Test::HasFailure());
}

// A child ended by a signal gives a status other than 0, and a failed waitpid leaves -1, so both
// count as failure.
bool succeeds(pid_t child) {
    int status = -1;
    waitpid(child, &status, 0);
    return status == 0;
}

/// Spans several pages of the database, so that a torn write would show.
json large_body(int number) {
    // The number can be recovered from coins and cross-checked against the letter: 2 gives 20000
    // times 'c'. It must not be negative, or the character falls outside a to z.
    return {{"coins", number}, {"goods", std::string(20000, static_cast<char>('a' + number % 26))}};
}

// The folder is declared before the file path because the path is built from it. A store's
// callback writes to the complaints of this fixture, so no store may outlive it; in a forked child
// it fills the child's own copy.
class SavedRecords : public testing::Test {
protected:
    RecordStore open() {
        return RecordStore(folder.path(), [this](const std::string& line) { complaints.push_back(line); });
    }
    std::string on_disk() const { return read_file(file).value_or(""); }

    tools::ScratchFolder folder;
    const fs::path file = folder.path() / "saves.db";
    std::vector<std::string> complaints;
};

TEST_F(SavedRecords, SurviveARestartWithOwnersApart) {
    // Empty strings, booleans, both kinds of quote and a non-ASCII letter must come back exactly
    // as they went in.
    const json body{{"t", {"", true, false}}, {"name", "it's \"é\""}};
    {
        RecordStore store = open();
        store.flush("door1", "mynew", body);
        store.flush("door2", "mynew", 2);
        store.flush("door3", "mynew", 3);
        EXPECT_EQ(store.read("door1", "mynew"), body);
    }
    // Clears through a store that never wrote the record itself. The same key under the other two
    // owners must stay, and a record that is absent reads as null.
    open().clear("door3", "mynew");
    RecordStore store = open();
    EXPECT_EQ(store.read("door1", "mynew"), body);
    EXPECT_EQ(store.read("door2", "mynew"), 2);
    EXPECT_EQ(store.read("door3", "mynew"), nullptr);
    EXPECT_EQ(store.read("door1", "other"), nullptr);
    EXPECT_TRUE(complaints.empty());
}

TEST_F(SavedRecords, AreNotWrittenWhenNothingChanged) {
    open().flush("shell", "room1", 1);
    RecordStore store = open();
    // The store has already loaded its record, so a write that recreated the file would show in
    // the last check. Flushing an equal value and clearing an absent key must both leave nothing
    // to drain.
    fs::remove(file);
    store.flush("shell", "room1", 1);
    store.clear("shell", "absent");
    EXPECT_TRUE(store.drain());
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(SavedRecords, ADamagedFileIsSetAsideAndPlayStartsAfresh) {
    open().flush("shell", "room1", large_body(1));
    const std::string whole = on_disk();
    // Tries a file cut in half, then one that is no database at all. The count serves as round
    // number, as stored value and as the number of complaints so far: three opens in a round add
    // just one, from the first.
    for (int count = 1; const std::string& damaged : {whole.substr(0, whole.size() / 2), std::string(5000, 'x')}) {
        folder.write("saves.db", damaged);
        EXPECT_EQ(open().read("shell", "room1"), nullptr);
        open().flush("shell", "room1", count);
        EXPECT_EQ(open().read("shell", "room1"), count);
        EXPECT_EQ(std::ssize(complaints), count);
        // The damaged bytes are kept under a numbered name, 1 and then 2. The increment sits in
        // the last use of the count, ready for the next round.
        EXPECT_EQ(read_file(folder.path() / ("saves.db.damaged-" + std::to_string(count++))), damaged);
    }
}

TEST_F(SavedRecords, AFileDamagedDuringPlayIsRebuiltWhole) {
    open().flush("shell", "room1", 1);
    RecordStore store = open();
    // Overwrites the file behind an open store. The flush below touches only door1, so the 1 read
    // back for shell can only have come from what the store held in memory.
    folder.write("saves.db", std::string(5000, 'x'));
    store.flush("door1", "mynew", 2);
    EXPECT_TRUE(store.drain());
    EXPECT_EQ(open().read("shell", "room1"), 1);
    EXPECT_EQ(open().read("door1", "mynew"), 2);
}

TEST_F(SavedRecords, ADamagedRowIsSetAsideAndTheOthersStand) {
    // Writes rows beneath the store, the first holding JSON with its closing brace cut off. Two
    // stores are opened afterwards but one complaint is expected, so the first must have put the
    // bad row aside for good, with its text still in the file.
    Database(file).write({{{"shell", "room1"}, {"{\"coins\": 4"}}, {{"door1", "mynew"}, {"7"}}});
    EXPECT_EQ(open().read("shell", "room1"), nullptr);
    EXPECT_EQ(open().read("door1", "mynew"), 7);
    EXPECT_EQ(complaints.size(), 1U);
    EXPECT_NE(on_disk().find("{\"coins\": 4"), std::string::npos);
}

TEST_F(SavedRecords, NoMutationOfTheFileStopsPlay) {
    open().flush("shell", "room1", json{{"coins", 10}});
    const std::string whole = on_disk();
    // Default seeding gives the same sequence on each run, so a failing round can be repeated.
    std::mt19937 random;
    for (int round = 0; round < 60; ++round) {
        // Most of a page is empty: what matters is at its two ends.
        std::string bytes = whole;
        // Picks a page start and steps back 100 bytes, so the 200-byte window straddles the
        // boundary: page 2 gives 8192 - 100 = 8092. Page 0 is raised to 100 first, which keeps the
        // subtraction from wrapping and gives 0. The file must hold at least one page, or the
        // modulo divides by zero.
        const std::size_t at = std::max<std::size_t>(random() % (whole.size() / 4096) * 4096, 100) - 100;
        // A mutation may change the length. Padding with 200 zero bytes and taking exactly 200
        // keeps the file size and the offsets of later pages.
        bytes.replace(at, 200, testing_support::mutated(whole.substr(at, 200), random).append(200, '\0'), 0, 200);
        folder.write("saves.db", bytes);
        RecordStore store = open();
        // Any value will do here, since the mutation may have hit the record; only the flush that
        // follows must read back exactly.
        EXPECT_NO_THROW(store.read("shell", "room1"));
        store.flush("shell", "room1", round);
        EXPECT_EQ(store.read("shell", "room1"), round);
    }
}

TEST_F(SavedRecords, AReadOnlyOrUnreadableFileLosesNothingAndIsTriedAgain) {
    // The child may run under another user id and has to create files in this folder.
    fs::permissions(folder.path(), fs::perms::all);
    // Giving up root cannot be undone within a process, so it happens in a child.
    EXPECT_TRUE(succeeds(spawn([this] {
        constexpr uid_t nobody = 65534;
        ASSERT_TRUE(getuid() != 0 || setuid(nobody) == 0); // No file is read-only to root.
        for (const fs::perms allowed : {fs::perms::owner_read, fs::perms::none}) {
            const bool readable = allowed == fs::perms::owner_read;
            open().flush("shell", "room1", "earlier progress");
            fs::permissions(file, allowed);
            RecordStore store = open();
            EXPECT_EQ(store.read("shell", "room1"), readable ? json("earlier progress") : json());
            store.flush("shell", "room1", 2);
            // The refused write stays pending: once the permissions are restored, a second drain
            // with no new flush must succeed.
            EXPECT_FALSE(store.drain());
            fs::permissions(file, fs::perms::owner_all);
            EXPECT_TRUE(store.drain());
            EXPECT_EQ(open().read("shell", "room1"), 2);
        }
        // In the last round the store could not read the value it was about to replace, so that
        // older text must still be found in the file.
        EXPECT_NE(on_disk().find("earlier progress"), std::string::npos);
    })));
}

TEST_F(SavedRecords, AFullDiskIsReportedOnceAndTheNextFlushTriesAgain) {
    open().flush("shell", "room1", 1);
    EXPECT_TRUE(succeeds(spawn([this] {
        // Growing a file past the limit raises this signal, which would end the process; when it
        // is ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit roomy{};
        getrlimit(RLIMIT_FSIZE, &roomy);
        // The limit is the file's present size, so it cannot grow. Only the soft limit drops; the
        // hard one stays, or the process might not be able to raise it again.
        const rlimit full{fs::file_size(file), roomy.rlim_max};
        RecordStore store = open();
        setrlimit(RLIMIT_FSIZE, &full);
        store.flush("shell", "room1", large_body(2));
        // The second drain runs only if the first failed. Both should fail, yet a single complaint
        // is expected below.
        const bool written = store.drain() || store.drain();
        setrlimit(RLIMIT_FSIZE, &roomy);
        EXPECT_FALSE(written);
        EXPECT_EQ(complaints.size(), 1U);
        // The unsaved value is still served from memory while a fresh store finds the old 1 on
        // disk.
        EXPECT_EQ(store.read("shell", "room1"), large_body(2));
        EXPECT_EQ(open().read("shell", "room1"), 1);

        // The value equals the one in memory but has not reached the disk, so it must still be
        // written. No drain is called; fresh stores poll the file for up to 1000 times 10 ms,
        // about ten seconds.
        store.flush("shell", "room1", large_body(2));
        for (int tries = 0; tries < 1000 && open().read("shell", "room1") == 1; ++tries) usleep(10000);
    })));
    EXPECT_EQ(open().read("shell", "room1"), large_body(2));
}

TEST_F(SavedRecords, TwoCopiesOfTheGameShareOneFile) {
    constexpr int last = 20;
    const auto save_as = [this](const char* owner) {
        return spawn([=, this] {
            RecordStore store = open();
            for (int number = 1; number <= last; ++number) {
                store.flush(owner, "mynew", number);
                // Both processes write this shared record, and each ends with number 20, so the
                // result is the same whichever finishes last.
                store.flush("shell", "room1", large_body(number));
                store.drain();
            }
        });
    };
    // The list is built in full before the loop waits for anyone, so both children run at the same
    // time.
    for (const pid_t child : {save_as("door1"), save_as("door2")}) EXPECT_TRUE(succeeds(child));
    RecordStore store = open();
    EXPECT_EQ(store.read("door1", "mynew"), last);
    EXPECT_EQ(store.read("door2", "mynew"), last);
    EXPECT_EQ(store.read("shell", "room1"), large_body(last));
}

TEST_F(SavedRecords, AreWholeAndInOrderAfterBeingKilledWhileSaving) {
    open().flush("shell", "room1", large_body(0));
    std::mt19937 random;
    int saved = 0;
    for (int round = 0; round < 200; ++round) {
        // The child closes its write end after its first completed save. The parent's read then
        // returns 0, so the kill cannot come before something new is on disk.
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = spawn([&] {
            RecordStore store = open();
            for (int number = saved + 1;; ++number) {
                store.flush("shell", "room1", large_body(number));
                store.flush("door1", "mynew", number);
                if (number == saved + 1 && store.drain()) close(started[1]);
            }
        });
        // The parent must drop its own copy of the write end, or the read would never see the end
        // of the pipe.
        close(started[1]);
        char nothing = 0;
        EXPECT_EQ(read(started[0], &nothing, 1), 0);
        close(started[0]);
        // A delay below 8 ms lands the kill at varying points of the saving loop.
        usleep(random() % 8000);
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        RecordStore store = open();
        const json profile = store.read("shell", "room1");
        const int coins = profile.at("coins");
        const int level = store.read("door1", "mynew");
        ASSERT_EQ(profile, large_body(coins));
        ASSERT_GT(coins, saved);
        // The profile is flushed before the level, so a kill between the two may leave coins 7
        // with level 6, but never a level that is ahead. The first drain of a round brings both to
        // the same number, so the lag does not build up.
        ASSERT_TRUE(level == coins || level == coins - 1) << level << ' ' << coins;
        saved = coins;
    }
    EXPECT_TRUE(complaints.empty());
}

} // namespace
} // namespace platform
