#include "ide/help/CommandHelp.h"

#include "core/Error.h"
#include "ide/Text.h"

#include <QDirIterator>
#include <QRegularExpression>
#include <QStandardItemModel>

namespace velmora {

namespace {

struct HelpFile {
    const char* category;
    const char* path;
};

constexpr HelpFile helpFiles[] = {
    {"model", ":/commandsModel.txt"},   {"analysis", ":/commandsAnalysis.txt"},
    {"output", ":/commandsOutput.txt"}, {"other", ":/commandsOther.txt"},
    {"tcl", ":/commandsTcl.txt"},
};

enum class Dots { Keep, Skip };

std::size_t levelOf(const QString& line) {
    constexpr int blanksPerLevel = 4;
    const auto text = std::find_if(line.begin(), line.end(), [](QChar c) { return !c.isSpace(); });
    const auto indentation = static_cast<std::size_t>(text - line.begin());
    return line.startsWith('\t') ? indentation : indentation / blanksPerLevel;
}

QStandardItem* addChild(QStandardItem& parent, const QString& text) {
    auto* item = new QStandardItem(text);
    parent.appendRow(item);
    return item;
}

/// The text of a description line, `: words`, or `:` alone, which starts a new paragraph.
std::optional<QString> descriptionWords(const QString& text) {
    if (text == ":")
        return QString();
    if (text.startsWith(": "))
        return text.mid(2).trimmed();
    return std::nullopt;
}

/// A paragraph whose links, which lead to the parts of docs/commands.md, are their words alone.
QString withoutLinks(QString paragraph) {
    static const QRegularExpression link(R"(\[([^\]]*)\]\([^)]*\))");
    return paragraph.replace(link, "\\1");
}

/// Code whose lines do not break after a hyphen, which would part an option from its name.
QString unbrokenAtHyphens(QString code) {
    return code.replace('-', "-&#8288;"); // a word joiner
}

/// Adds a line of description to an entry. Of its Markdown the tooltip shows the paragraphs and the
/// code words as such, and the status tip the plain words.
void describe(QStandardItem& item, const QString& words) {
    QStringList paragraphs = item.data(descriptionRole).toStringList();
    if (words.isEmpty()) {
        if (!paragraphs.isEmpty() && !paragraphs.last().isEmpty())
            item.setData(paragraphs << QString(), descriptionRole);
        return;
    }
    if (paragraphs.isEmpty())
        paragraphs.append(words);
    else if (paragraphs.last().isEmpty())
        paragraphs.last() = words;
    else
        paragraphs.last() += ' ' + words;
    item.setData(paragraphs, descriptionRole);

    QString rich;
    QStringList plain;
    for (const QString& paragraph : paragraphs) {
        const QStringList pieces = withoutLinks(paragraph).split('`'); // the odd ones are code
        rich += "<p>";
        for (int piece = 0; piece < pieces.size(); ++piece)
            rich += piece % 2
                        ? "<code>" + unbrokenAtHyphens(pieces[piece].toHtmlEscaped()) + "</code>"
                        : pieces[piece].toHtmlEscaped();
        rich += "</p>";
        plain.append(pieces.join(QString()));
    }
    item.setToolTip(rich);
    item.setStatusTip(plain.join(' '));
}

bool readHelpFile(const char* path, QStandardItem& root, Dots dots) {
    const std::optional<QString> content = readTextFile(path);
    if (!content) {
        report("Could not open file: ", path, "\n");
        return false;
    }
    std::vector<QStandardItem*> parents{&root};
    for (const QString& line : content->split('\n')) {
        const QString text = line.trimmed();
        if (text.isEmpty() || (text == "." && dots == Dots::Skip))
            continue;
        parents.resize(std::min(parents.size(), levelOf(line) + 1));
        if (const std::optional<QString> words = descriptionWords(text))
            describe(*parents.back(), *words);
        else
            parents.push_back(addChild(*parents.back(), text));
    }
    return true;
}

/// What `source` and `cd` offer.
struct Paths {
    static constexpr int most = 100;

    QStringList scripts, directories;
    bool complete = true;
};

/// Stops when both lists are full, or after `mostVisits` entries.
Paths walkWorkingDirectory(QDirIterator::IteratorFlag descent, int mostVisits) {
    const QDir top = QDir::current();
    Paths paths;
    QDirIterator walk(top.path(), QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, descent);
    for (int visits = 0; walk.hasNext(); ++visits) {
        if (visits == mostVisits ||
            std::min(paths.scripts.size(), paths.directories.size()) == Paths::most) {
            paths.complete = false;
            break;
        }
        const QString path = walk.next();
        const QFileInfo entry = walk.fileInfo();
        const bool wanted = entry.isDir() ? !entry.isSymLink() : path.endsWith(".tcl");
        QStringList& list = entry.isDir() ? paths.directories : paths.scripts;
        if (wanted && list.size() < Paths::most)
            list.append(top.relativeFilePath(path));
    }
    return paths;
}

/// Offers all that lies below the working directory where that is little, and otherwise only what
/// lies in the directory itself.
void addPathCommands(QStandardItem& root) {
    constexpr int mostVisits = 5000; // keeps `cd` quick above a large tree
    const Paths deep = walkWorkingDirectory(QDirIterator::Subdirectories, mostVisits);
    const Paths shallow = walkWorkingDirectory(QDirIterator::NoIteratorFlags, INT_MAX);
    const auto add = [&](const char* command, QStringList Paths::*list) {
        QStandardItem& item = *addChild(root, command);
        const bool little = deep.complete && (deep.*list).size() < Paths::most;
        for (const QString& path : little ? deep.*list : shallow.*list)
            addChild(item, quoteForTcl(path)); // chosen, it must stay one word
    };
    add("source", &Paths::scripts);
    add("cd", &Paths::directories);
}

} // namespace

QStandardItemModel* loadCommandTree(QObject* parent) {
    auto* tree = new QStandardItemModel(parent);
    for (const HelpFile& file : helpFiles)
        if (!readHelpFile(file.path, *addChild(*tree->invisibleRootItem(), file.category),
                          Dots::Keep))
            break;
    return tree;
}

QStandardItemModel* loadCommandModel(QObject* parent) {
    auto* model = new QStandardItemModel(parent);
    for (const HelpFile& file : helpFiles)
        if (!readHelpFile(file.path, *model->invisibleRootItem(), Dots::Skip))
            return model;
    addPathCommands(*model->invisibleRootItem());
    return model;
}

} // namespace velmora
