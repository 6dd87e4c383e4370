// The source folders include one another only downwards: every include of
// src/ is read, and no folder may include one above it, nor any folder
// that includes it back round a loop.
#include <gtest/gtest.h>

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <functional>

namespace {

// Each folder with the folders it may include, bottom up. A new folder
// takes its place here.
const QMap<QString, QStringList>& Layers() {
  static const QMap<QString, QStringList> layers{
      {"toolkit", {}},
      {"anigif", {"toolkit"}},
      {"state", {"toolkit"}},
      {"player/rules", {"state", "toolkit"}},
      {"editor/rules", {"state", "toolkit"}},
      {"windows", {"state", "toolkit", "anigif"}},
      {"player", {"player/rules", "windows", "state", "toolkit", "anigif"}},
      {"editor", {"editor/rules", "windows", "state", "toolkit"}},
      {"app", {"player", "player/rules", "editor", "editor/rules", "windows", "state", "toolkit", "anigif"}},
  };
  return layers;
}

struct Include {
  QString file;    // as src/ names it
  QString target;  // the included path, from src/
};

QString SourceDir() { return QStringLiteral(LEXAVO_SOURCE_DIR) + "/src"; }

QString FolderOf(const QString& path) {
  const qsizetype slash = path.lastIndexOf('/');
  return slash < 0 ? QString() : path.left(slash);
}

std::vector<Include> ReadIncludes() {
  static const QRegularExpression include(R"re(^\s*#\s*include\s+"([^"]+)")re",
                                          QRegularExpression::MultilineOption);
  std::vector<Include> out;
  QDirIterator it(SourceDir(), {"*.h", "*.cpp"}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString path = it.next();
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString text = QString::fromUtf8(f.readAll());
    const QString rel = QDir(SourceDir()).relativeFilePath(path);
    for (auto m = include.globalMatch(text); m.hasNext();) out.push_back({rel, m.next().captured(1)});
  }
  return out;
}

TEST(Layers, EveryIncludeRunsDownwards) {
  const std::vector<Include> includes = ReadIncludes();
  ASSERT_FALSE(includes.empty()) << SourceDir().toStdString();
  for (const Include& i : includes) {
    const QString from = FolderOf(i.file);
    const QString to = FolderOf(i.target);
    ASSERT_TRUE(Layers().contains(from)) << i.file.toStdString() << ": a folder the layers do not name";
    EXPECT_TRUE(QFileInfo::exists(SourceDir() + "/" + i.target))
        << i.file.toStdString() << " includes " << i.target.toStdString() << ", which src/ lacks";
    if (to == from) continue;
    EXPECT_TRUE(Layers()[from].contains(to))
        << i.file.toStdString() << " includes " << i.target.toStdString() << ": " << from.toStdString()
        << " stands below " << to.toStdString();
  }
}

// Whatever the table says: no folder reaches itself through its includes.
TEST(Layers, NoFolderIncludesItselfRoundALoop) {
  QMap<QString, QSet<QString>> edges;
  for (const Include& i : ReadIncludes()) {
    const QString from = FolderOf(i.file), to = FolderOf(i.target);
    if (from != to) edges[from].insert(to);
  }
  QMap<QString, int> state;  // 1 on the path, 2 done
  QStringList path;
  std::function<bool(const QString&)> visit = [&](const QString& f) {
    state[f] = 1;
    path << f;
    for (const QString& t : edges.value(f)) {
      if (state.value(t) == 1) {
        path << t;
        return true;
      }
      if (state.value(t) == 0 && visit(t)) return true;
    }
    path.removeLast();
    state[f] = 2;
    return false;
  };
  for (const QString& f : edges.keys())
    if (state.value(f) == 0) ASSERT_FALSE(visit(f)) << "loop: " << path.join(" -> ").toStdString();
}

// The table itself: every folder it names is in it, and no two name each
// other.
TEST(Layers, TheTableHasNoLoopOfItsOwn) {
  for (auto it = Layers().begin(); it != Layers().end(); ++it)
    for (const QString& below : it.value()) {
      ASSERT_TRUE(Layers().contains(below)) << below.toStdString();
      EXPECT_FALSE(Layers()[below].contains(it.key())) << below.toStdString() << " and " << it.key().toStdString();
    }
}

}  // namespace
