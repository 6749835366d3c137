/*
 * Checks the report file and the system section written into it. Creating the report empties any
 * existing file, and each write then appends exactly one line. The debug log path never produces a
 * file. Once the report is deleted, writes return false and do not recreate it, and creating one
 * in a missing folder fails. Each fixture test works in its own scratch folder, which teardown
 * removes.
 */
#include "app/report/ReportLog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include "ScratchFolder.h"

namespace vh::app {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode keeps the line endings as written, so the expected newlines compare exactly.
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class ReportLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = vh::test::ScratchFolder("vh_report_");
    std::filesystem::create_directories(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(ReportLogTest, CreateTruncatesAndEveryWriteAppendsALine) {
  const auto path = dir / "Report.txt";
  // The old content is there to prove that ReportCreate truncates the file rather than appending
  // to it.
  std::ofstream(path) << "old content\n";
  ReportLog report;
  ASSERT_TRUE(report.ReportCreate(path));
  EXPECT_EQ(ReadAll(path), "");
  report.ReportPrintf("App : ver 432");
  report.ReportError("CreateSurface System Err");
  EXPECT_EQ(ReadAll(path), "App : ver 432\nCreateSurface System Err\n");
}

TEST_F(ReportLogTest, TheDebugLogIsNeverCreated) {
  ReportLog report;
  report.SetDebugLogPath(dir / "EC_Game.txt");
  ASSERT_TRUE(report.ReportCreate(dir / "Report.txt"));
  report.ReportError("DDInit失敗");
  report.DebugLogLine("a");
  EXPECT_FALSE(std::filesystem::exists(dir / "EC_Game.txt"));
}

TEST_F(ReportLogTest, WritesFailQuietlyWhenTheReportIsGone) {
  ReportLog report;
  ASSERT_TRUE(report.ReportCreate(dir / "Report.txt"));
  std::filesystem::remove(dir / "Report.txt");
  // After removal the write reports failure, and the next check shows it did not recreate the
  // file.
  EXPECT_FALSE(report.ReportPrintf("lost"));
  EXPECT_FALSE(std::filesystem::exists(dir / "Report.txt"));
  EXPECT_FALSE(ReportLog().ReportCreate(dir / "missing" / "Report.txt"));
}

TEST(ReportSystemSection, HasTheLinesInOrder) {
  platform::MachineInfo m;
  m.osName = "Debian";
  m.osVersion = "6.1";
  m.processId = 42;
  m.cpuVendor = "GenuineIntel";
  m.cpuBrand = "Test CPU";
  m.cpuMhz = 2400;
  m.memTotalMb = 1024.5;
  m.memFreeMb = 512.4;
  m.virtTotalMb = 2048;
  m.virtFreeMb = 1000.6;
  m.diskFreeMb = 99.5;
  // Totals keep three decimals while free amounts round to whole megabytes: 512.4 gives 512,
  // 1000.6 gives 1001 and 99.5 gives 100.
  EXPECT_EQ(FormatSystemSection(m),
            "OS : Debian 6.1 PID 42\n"
            "CPU : GenuineIntel Test CPU 2400\n"
            "Mem Total : 1024.500MB\n"
            "Mem Free : 512MB\n"
            "Vir Total : 2048.000MB\n"
            "Vir Free : 1001MB\n"
            "HD Free : 100MB");
}

}  // namespace
}  // namespace vh::app
