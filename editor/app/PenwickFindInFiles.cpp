// Penwick's side of Find in Files: the open documents handed to the search,
// and a match's document brought forward with the match selected.
#include <QApplication>
#include <QFileInfo>
#include <QTextBlock>
#include <QTimer>

#include "editor/app/PenwickWindow.h"
#include "editor/findinfiles/FindInFilesWindow.h"

namespace scrivona {

void TfrmPenwick::FindInFiles() {
    if (findInFiles_) {
        findInFiles_->show();
        findInFiles_->raise();
        findInFiles_->activateWindow();
        return;
    }
    TFindInFilesHost host;
    host.OpenDocuments = [this] {
        std::vector<TFindDocument> docs;
        for (int i = 0; i < tabs_->count(); ++i) {
            TEditTab* tab = Tab(i);
            // The text as it would be saved: every line followed by its break.
            std::string text = tab->Editor()->toPlainText().toUtf8().toStdString();
            if (!text.empty()) text += '\n';
            docs.push_back({tabs_->tabText(i), tab->Path, tab->PageHint, std::move(text)});
        }
        return docs;
    };
    host.ActiveIndex = [this] { return tabs_->currentIndex(); };
    host.ActivateDocument = [this](const QString& id) {
        for (int i = 0; i < tabs_->count(); ++i)
            if (Tab(i)->PageHint == id) {
                tabs_->setCurrentIndex(i);
                return true;
            }
        return false;
    };
    host.OpenFile = [this](const QString& path) {
        OpenDocument(path, false);
        const TEditTab* tab = ActiveTab();
        return tab && QFileInfo(tab->Path) == QFileInfo(path);
    };
    host.SetActiveId = [this](const QString& id) {
        if (TEditTab* tab = ActiveTab()) tab->PageHint = id;
    };
    host.SelectMatch = [this](int line, int first, int last) {
        TDocumentEditor* editor = ActiveEditor();
        if (!editor) return;
        gotoLine_ = line;
        QTextBlock block = editor->document()->findBlockByNumber(line - 1);
        if (!block.isValid()) block = editor->document()->lastBlock();
        // The search counts bytes of UTF-8; the editor counts characters.
        const QByteArray bytes = block.text().toUtf8();
        const auto chars = [&](int n) { return QString::fromUtf8(bytes.left(qBound(0, n, int(bytes.size())))).size(); };
        QTextCursor cursor(block);
        cursor.setPosition(block.position() + chars(first - 1));
        cursor.setPosition(block.position() + chars(last), QTextCursor::KeepAnchor);
        editor->setTextCursor(cursor);
        editor->centerCursor();
        RaiseWindow();
        editor->setFocus();
    };
    host.SchemeMasks = [this] {
        std::vector<std::string> filters;
        schemes_.AllFilters(filters);
        QStringList masks;
        for (const std::string& f : filters)
            if (!f.empty()) masks << QString::fromStdString(f);
        return masks;
    };
    host.EditorFont = [this] { return edPersistent_.ReadFont(); };
    host.WarnYesNo = [this](QWidget* owner, const QString& text) { return Prompts.WarnYesNo(owner, text); };
    host.Error = [this](QWidget* owner, const QString& text) { Prompts.Error(owner, text); };
    findInFiles_ = new TfrmFindInFiles(store_, std::move(host));
    findInFiles_->show();
    // The options dialog runs once the window is on screen and this command has returned.
    QTimer::singleShot(0, findInFiles_.data(), [w = findInFiles_] {
        if (w) w->ShowFindDialog();
    });
}

}  // namespace scrivona
