// The students of a class set: counted names, the limits, and file names that every
// file system takes and that never collide.
#include "classroom/students.h"

#include "engine/case_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace classroom;

namespace {

struct FileNameCase {
    const char* name;
    std::string student;
    std::string file;
};

class SafeFileName : public testing::TestWithParam<FileNameCase> {};

TEST_P(SafeFileName, KeepsOnlyWhatEveryFileSystemTakes) {
    EXPECT_EQ(safeFileName(GetParam().student), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Names, SafeFileName,
    testing::Values(FileNameCase{"plain", "Anna", "Anna"},
                    FileNameCase{"umlautsAndSharpS", "Jürgen Groß-Öztürk",
                                 "Juergen_Gross-Oeztuerk"},
                    FileNameCase{"accents", "Zoë Élodie Muñoz", "Zoe_Elodie_Munoz"},
                    FileNameCase{"slashes", "Klasse 9/b\\Tisch 3", "Klasse_9_b_Tisch_3"},
                    FileNameCase{"aPathUpwards", "../../etc/passwd", "etc_passwd"},
                    FileNameCase{"signsWindowsRefuses", "a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
                    FileNameCase{"anOptionOnACommandLine", "-rf Lena", "rf_Lena"},
                    FileNameCase{"aDevice", "con", "con_"},
                    FileNameCase{"aDeviceWithANumber", "LPT1", "LPT1_"},
                    FileNameCase{"notADevice", "Console", "Console"},
                    FileNameCase{"otherScripts", "李小龍", ""},
                    FileNameCase{"controlCharacters", "Tom\tTe\x01st\n", "Tom_Te_st"},
                    FileNameCase{"long", std::string(70, 'x') + " y", std::string(60, 'x')}),
    CaseName{});

TEST(StudentFiles, DuplicatesAndEmptyNamesGetDistinctNames) {
    const std::vector<std::string> files = fileNamesFor(
        {"Anna", "anna", "Anna", "Anna-2", "", "李", "Jürgen", "Juergen", "Mia/Noah", "Mia Noah"});
    EXPECT_EQ(files, (std::vector<std::string>{"Anna", "anna-2", "Anna-3", "Anna-2-2", "Schueler",
                                               "Schueler-2", "Juergen", "Juergen-2", "Mia_Noah",
                                               "Mia_Noah-2"}));
    std::set<std::string> lower;
    for (std::string file : files) {
        std::transform(file.begin(), file.end(), file.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        lower.insert(file);
    }
    EXPECT_EQ(lower.size(), files.size());
}

TEST(Students, CountedNamesAndTheLimits) {
    EXPECT_EQ(numberedStudents(3),
              (std::vector<std::string>{"Schüler 1", "Schüler 2", "Schüler 3"}));
    EXPECT_EQ(namesOf("Anna\r\n\r\n Ben \n"), (std::vector<std::string>{"Anna", "Ben"}));
    EXPECT_FALSE(namesFault(numberedStudents(1)));
    EXPECT_FALSE(namesFault(numberedStudents(MostStudents)));
    EXPECT_TRUE(namesFault({}));
    EXPECT_TRUE(namesFault(numberedStudents(MostStudents + 1)));
    EXPECT_TRUE(namesFault({std::string(1001, 'a')}));
}

} // namespace
