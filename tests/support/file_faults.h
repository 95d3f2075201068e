#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace driftline {

/// Another program on the saved game, which takes its write lock when told and keeps it for a set time. It is
/// a process of its own, started before this one opens the file, so that the two share no state of the file.
class LockHolder {
public:
    explicit LockHolder(const std::string& path) {
        EXPECT_EQ(pipe(orders), 0);
        EXPECT_EQ(pipe(replies), 0);
        holder = fork();
        if (holder == 0) {
            close(orders[1]);
            close(replies[0]);
            Serve(path);
        }
        close(orders[0]);
        close(replies[1]);
    }

    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    ~LockHolder() {
        close(orders[1]);
        waitpid(holder, nullptr, 0);
        close(replies[0]);
    }

    /// Returns once the lock is held.
    void Take() { Order(0); }
    /// Returns at once; the lock goes that many milliseconds later.
    void LetGoAfter(int milliseconds) { EXPECT_EQ(write(orders[1], &milliseconds, sizeof milliseconds), 4); }
    /// Returns once the lock has gone.
    void LetGo() { Order(-1); }

private:
    void Order(int order) {
        EXPECT_EQ(write(orders[1], &order, sizeof order), 4);
        char done = 0;
        EXPECT_EQ(read(replies[0], &done, 1), 1);
    }

    [[noreturn]] void Serve(const std::string& path) {
        sqlite3* database = nullptr;
        sqlite3_open(path.c_str(), &database);
        sqlite3_busy_timeout(database, 10000);
        for (int order = 0; read(orders[0], &order, sizeof order) == sizeof order;) {
            if (order == 0) {
                EXPECT_EQ(sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(std::max(order, 0)));
                sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr);
            }
            if (order <= 0) {
                (void)!write(replies[1], ".", 1);
            }
        }
        sqlite3_close(database);
        _exit(0);
    }

    int orders[2] = {-1, -1};
    int replies[2] = {-1, -1};
    pid_t holder = -1;
};

/// A folder on a small disk of its own, which can be filled to the last byte and emptied again.
class SmallDisk {
public:
    explicit SmallDisk(std::string folder) : folder(std::move(folder)) {
        std::filesystem::create_directories(this->folder);
        mounted = mount("tmpfs", this->folder.c_str(), "tmpfs", 0, "size=2m") == 0;
    }

    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    ~SmallDisk() {
        if (mounted) {
            umount2(folder.c_str(), MNT_DETACH);
        }
    }

    /// False where this process may not mount a disk.
    bool IsMounted() const { return mounted; }
    const std::string& Path() const { return folder; }

    void Fill() const {
        std::ofstream filler(Filler(), std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }

    void MakeRoom() const { std::filesystem::remove(Filler()); }

private:
    std::string Filler() const { return folder + "/filler"; }

    std::string folder;
    bool mounted = false;
};

}  // namespace driftline
