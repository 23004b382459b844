// Every input of the settings fuzzer's corpus, replayed through the check the fuzzer runs.
#include "storeroundtrip.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

TEST(StoreFuzzReplayTest, EveryCorpusFileReadsAsQtReadsItAndSurvivesASave) {
  const QDir corpus(TESSARY_STORE_CORPUS);
  const QStringList names = corpus.entryList(QDir::Files, QDir::Name);
  // An empty corpus would let the loop pass without checking anything.
  ASSERT_FALSE(names.isEmpty());
  int troubled = 0;
  for (const QString& name : names) {
    QFile file(corpus.filePath(name));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // An empty string means the file read and survived the save; otherwise it describes the
    // trouble.
    const std::string trouble = CheckStoreRoundTrip(file.readAll());
    if (!trouble.empty()) ++troubled;
    EXPECT_EQ(trouble, "") << name.toStdString();
  }
  // The summary prints even when every file passes, so a run shows how many inputs it covered.
  std::printf("%lld corpus files replayed, %d with trouble\n", static_cast<long long>(names.size()),
              troubled);
}

}  // namespace
