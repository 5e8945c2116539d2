/*
 * Plays an activity while the data folder cannot be written, and checks that the play is still
 * scored, that the failure is reported, and that what was stored before survives. PlayOn takes the
 * fault as a type whose constructor starts it and whose destructor ends it, so a block sets how
 * long it lasts. The game is closed and reopened on both sides of that block.
 */
#include <csignal>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "game/game_fixture.h"
#include "login/admin_sesion_kvt.h"

namespace quimbor {
namespace {

namespace fs = std::filesystem;

// While it lives, no file takes a byte.
class FullDisk {
public:
    explicit FullDisk(const fs::path&) {
        // A write past the size limit raises SIGXFSZ, which by default ends the process; once
        // ignored, the write fails with an error instead.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &_roomy);
        // Only the soft limit drops to 0, because an unprivileged process could not raise a
        // lowered hard limit again.
        const rlimit full{0, _roomy.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    ~FullDisk() { setrlimit(RLIMIT_FSIZE, &_roomy); }

private:
    rlimit _roomy{};
};

// While it lives, nothing in the folder can be written, not even by root.
class ReadOnlyDisk {
public:
    explicit ReadOnlyDisk(fs::path folder) : _folder(std::move(folder)) { SetWritable(false); }
    ~ReadOnlyDisk() { SetWritable(true); }

private:
    void SetWritable(bool writable) const {
        const auto change = writable ? fs::perm_options::add : fs::perm_options::remove;
        fs::permissions(_folder, fs::perms::owner_write, change);
        for (const fs::path& file : fs::directory_iterator(_folder))
            fs::permissions(file, fs::perms::owner_write, change);

        __user_cap_header_struct thisThread{_LINUX_CAPABILITY_VERSION_3, 0};
        std::array<__user_cap_data_struct, 2> rights{};
        syscall(SYS_capget, &thisThread, rights.data());
        // Root passes permission checks through CAP_DAC_OVERRIDE, so it leaves the effective set;
        // it stays in the permitted set, from which the destructor restores it.
        rights[0].effective = rights[0].permitted & (writable ? ~0u : ~CAP_TO_MASK(CAP_DAC_OVERRIDE));
        syscall(SYS_capset, &thisThread, rights.data());
    }

    fs::path _folder;
};

class FaultyDiskTest : public GameTest {
protected:
    template <class Disk>
    void PlayOn() {
        Do("open W02R01A01");
        const int storedStars = Do("play bad")["stars"];
        driver.reset();
        {
            const Disk disk(dataFolder.Path());
            Restart();
            driver->Run("open W02R01A01");
            EXPECT_EQ(driver->Run("state")["stars"], storedStars);
            const Reply played = driver->Run("play good");
            EXPECT_EQ(played["stars"], 3) << played.dump();
            EXPECT_THAT(played["errors"].dump(), testing::HasSubstr("Cannot save"));
            driver.reset();
            // Taken here, since GameTest's destructor fails the test on any error left in the log.
            Log::TakeErrors();
        }
        Restart();
        Do("open W02R01A01");
        EXPECT_EQ(Do("state")["stars"], storedStars);
        EXPECT_EQ(AdminSesionKVT::Instance()->WaitingResults().size(), 1u);
    }
};

TEST_F(FaultyDiskTest, AFullOneIsLoggedAndSpoilsNothing) {
    PlayOn<FullDisk>();
}

TEST_F(FaultyDiskTest, AReadOnlyOneIsLoggedAndSpoilsNothing) {
    PlayOn<ReadOnlyDisk>();
}

}  // namespace
}  // namespace quimbor
