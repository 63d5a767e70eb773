/*
 * Checks saved files against the bytes on disk: openssl must agree with the cipher, damaged files
 * must be set aside, and failed writes must leave the old contents. Notes are written by a
 * background writer, so tests that look at the folder call Flush first, whereas Load and Exists
 * already count what is waiting. HeldWriter blocks that writer on a pipe to make the waiting
 * visible.
 */
#include "foundation/SavedFile.h"

#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/data/Crypto.h"
#include "engine/data/StringEnvelope.h"
#include "engine/platform/Config.h"
#include "engine/platform/Files.h"
#include "engine/platform/Folders.h"
#include "foundation/Utils.h"
#include "support/EngineTest.h"

namespace flonk {
namespace {

using namespace std::string_literals;

// The s suffix keeps the zero bytes; as a plain literal the string would be empty. A whole file is
// these 22 bytes, the length of the Base64 text in groups of seven bits, lowest first, then the
// text and a closing 0x0B.
const std::string envelopeStart = "\0\1\0\0\0\xFF\xFF\xFF\xFF\1\0\0\0\0\0\0\0\6\1\0\0\0"s;

struct Note {
    std::string text;

    void Fields(FieldVisitor& field) { field("text", text); }
};

class SavedFileTest : public EngineTest {
protected:
    // The same cipher by the hand of the openssl command.
    std::string Openssl(const char* direction, const std::string& input) {
        const Config& config = Config::Get();
        Files::Write(TempPath("in"), input);
        // The key is printed as hex pairs with colons, which tr strips for -K; -A keeps the Base64
        // on one line.
        const std::string command = fmt::format(
            "key=$(openssl kdf -keylen 32 -kdfopt digest:SHA1 -kdfopt pass:opensesame -kdfopt hexsalt:{} "
            "-kdfopt iter:1000 PBKDF2 | tr -d :) && openssl enc {} -aes-256-cbc -a -A -K $key -iv {} -in {} -out {}",
            Crypto::ToHex(config.cipherKeySalt), direction, Crypto::ToHex(config.cipherInitVector), TempPath("in"),
            TempPath("out"));
        EXPECT_EQ(std::system(command.c_str()), 0);
        return Files::Read(TempPath("out"));
    }

    const SavedFile file{"note", "opensesame"};
};

TEST_F(SavedFileTest, OpensslReadsWhatTheGameWritesAndTheOtherWayRound) {
    const std::string text = std::string(100, 'x') + "ñж";
    file.Save(Note{"an older note"});
    file.Save(Note{text});
    SavedFile::Flush();
    EXPECT_FALSE(Files::Exists(Folders::InData("tempnote")));

    // 115 bytes of JSON are padded to 128, which make 172 Base64 digits: 0xAC 0x01 in the envelope.
    const std::string bytes = Files::Read(file.Path());
    const std::string cipher = bytes.substr(envelopeStart.size() + 2, 172);
    // The cipher text was cut from these same bytes, so this checks only the frame around it; the
    // decryption below checks the contents.
    EXPECT_EQ(bytes, envelopeStart + "\xAC\x01" + cipher + "\x0B");
    EXPECT_EQ(Openssl("-d", cipher), R"({"text":")" + text + R"("})");

    Files::Write(file.Path(), envelopeStart + "\x18" + Openssl("-e", R"({"text":"hi"})").substr(0, 24) + "\x0B");
    EXPECT_EQ(file.Load<Note>("Test").value().text, "hi");
}

TEST_F(SavedFileTest, AnUnreadableFileIsLoggedAndMovedAsideUnderAFreeName) {
    const auto sealed = [](const char* json) { return StringEnvelope::Wrap(Utils::Encrypt(json, "opensesame")); };
    // In turn: a length far beyond the bytes that follow, a length that never ends, other bytes
    // where the text should begin, two texts that are no Base64, JSON cut short, and a number
    // where text belongs.
    std::vector<std::string> damaged{
        envelopeStart + "\xFF\xFF\xFF\xFF\x7F" + "abcd\x0B",
        envelopeStart + std::string(20, '\xFF'),
        envelopeStart.substr(0, 17) + "\x08\x08\x2A\0\0\0\x0B"s,
        StringEnvelope::Wrap("not Base64!!"),
        StringEnvelope::Wrap("AA=A"),
        sealed(R"({"text":)"),
        sealed(R"({"text":5})"),
    };
    const std::string whole = sealed("{}");
    for (std::size_t length = 0; length < whole.size(); ++length)
        damaged.push_back(whole.substr(0, length));

    int number = 0;
    for (const std::string& bytes : damaged) {
        Files::Write(file.Path(), bytes);
        EXPECT_FALSE(file.Load<Note>("Test.Load"));
        EXPECT_EQ(log.Count("Test.Load exception: "), ++number);
        // The first gets the bare suffix, the second .unreadable2, then .unreadable3, so none
        // overwrites an earlier one.
        EXPECT_EQ(Files::Read(file.Path() + ".unreadable" + (number > 1 ? std::to_string(number) : "")), bytes);
    }
}

TEST_F(SavedFileTest, AWrongPasswordCostsNoProgress) {
    EXPECT_FALSE(file.Load<Note>("Test"));
    file.Save(Note{"years of play"});
    const SavedFile misconfigured("note", "another");
    EXPECT_FALSE(misconfigured.Load<Note>("Test"));
    misconfigured.Save(Note{});

    // The failed load moved the good file aside before the empty note was saved, so the right
    // password still opens it under its new name.
    EXPECT_EQ(SavedFile("note.unreadable", "opensesame").Load<Note>("Test").value().text, "years of play");
}

TEST_F(SavedFileTest, AFailedWriteIsLoggedOrThrownAndLeavesTheOldFile) {
    ExpectProblem("SavedFile.Save failed: cannot create");
    file.Save(Note{"old"});
    SavedFile::Flush();
    // A folder in the place of the temporary file makes the next writes fail before the real file
    // is touched.
    Files::CreateFolder(Folders::InData("tempnote"));
    file.Save(Note{"lost"});
    SavedFile::Flush();
    EXPECT_THROW(file.SaveAndWait(Note{"new"}), std::runtime_error);
    EXPECT_EQ(log.Count("SavedFile.Save failed"), 1);
    EXPECT_EQ(file.Load<Note>("Test").value().text, "old");
}

// The writer stuck on a pipe that nobody reads, until it is opened: whatever is saved meanwhile waits behind it.
class HeldWriter {
public:
    // Opening a pipe for writing blocks until somebody opens it for reading, so this save occupies
    // the writer.
    explicit HeldWriter(const std::string& pipe) : pipe(pipe) {
        EXPECT_EQ(mkfifo(pipe.c_str(), 0600), 0);
        SavedFile("held", "opensesame", pipe.substr(pipe.rfind('/') + 1)).Save(Note{"held"});
    }
    ~HeldWriter() {
        Release();
        close(reader);
    }

    void Release() {
        // O_NONBLOCK lets the open return without waiting for the other end. The descriptor stays
        // open until the destructor, since writing to a pipe without a reader fails; a second call
        // only flushes.
        if (reader < 0)
            reader = open(pipe.c_str(), O_RDONLY | O_NONBLOCK);
        SavedFile::Flush();
    }

private:
    std::string pipe;
    int reader = -1;
};

TEST_F(SavedFileTest, SavesNotYetWrittenAreReadAsTheyWillBeAndOnlyTheNewestIsWritten) {
    ExpectProblem("cannot sync"); // a pipe is no file
    const auto onDisk = [](const SavedFile& saved) {
        return Utils::Decrypt(StringEnvelope::Unwrap(Files::Read(saved.Path())), "opensesame");
    };
    const SavedFile fresh{"fresh", "opensesame"}, doomed{"doomed", "opensesame"};
    file.Save(Note{"on disk"});
    doomed.Save(Note{"on disk"});
    SavedFile::Flush();
    HeldWriter writer(Folders::InData("pipe"));

    for (const char* text : {"second", "third", "fourth"})
        file.Save(Note{text});
    fresh.Save(Note{"fresh"});
    doomed.Save(Note{"never"});
    // Deleting also drops the waiting note, which would otherwise bring the file back once the
    // writer goes on.
    doomed.Delete();
    EXPECT_EQ(file.Load<Note>("Test").value().text, "fourth");
    EXPECT_TRUE(fresh.Exists());
    EXPECT_FALSE(doomed.Exists());
    EXPECT_EQ(onDisk(file), R"({"text":"on disk"})");
    EXPECT_FALSE(Files::Exists(fresh.Path()));

    writer.Release();
    EXPECT_EQ(onDisk(file), R"({"text":"fourth"})");
    EXPECT_FALSE(Files::Exists(doomed.Path()));
    EXPECT_FALSE(Files::Exists(Folders::InData("tempnote")));
}

} // namespace
} // namespace flonk
