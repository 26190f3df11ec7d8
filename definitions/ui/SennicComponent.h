// The definitions component: owns the definitions database, shows the
// definitions window modally for a word and hands back the word the user
// picked. TCustomSennic holds the behaviour and the published properties;
// TSennic adds the window's size, font size and the share of the
// definitions area.
#pragma once

#include "definitions/ui/SennicActions.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace scrivona::definitions {
class TSennicDatabase;
}

namespace scrivona {

class TSennicForm;

class TCustomSennic : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(QString CopyButtonCaption READ CopyButtonCaption WRITE SetCopyButtonCaption)
    Q_PROPERTY(scrivona::sennic::TCopyButtonPressAction CopyClickAction MEMBER CopyClickAction)
    Q_PROPERTY(QString DatabaseFile READ DatabaseFile WRITE SetDatabaseFile)
    Q_PROPERTY(bool FreeOnClose MEMBER FreeOnClose)
    Q_PROPERTY(scrivona::sennic::TListDoubleClickAction ListDblClickAction MEMBER ListDblClickAction)
    Q_PROPERTY(QString LookupWord READ LookupWord WRITE SetLookupWord)
    Q_PROPERTY(bool MatchPartOfSpeech MEMBER MatchPartOfSpeech)
    Q_PROPERTY(bool RememberPosition MEMBER RememberPosition)
    Q_PROPERTY(bool ScreenCentered MEMBER ScreenCentered)
    Q_PROPERTY(bool TryDerivedForms MEMBER TryDerivedForms)
    Q_PROPERTY(int WinLeft READ WinLeft WRITE SetWinLeft)
    Q_PROPERTY(int WinTop READ WinTop WRITE SetWinTop)

public:
    explicit TCustomSennic(QObject* parent = nullptr);
    ~TCustomSennic() override;

    QString Caption() const { return caption_; }
    void SetCaption(const QString& caption) { caption_ = caption; }
    QString CopyButtonCaption() const { return copyButtonCaption_; }
    void SetCopyButtonCaption(const QString& caption) { copyButtonCaption_ = caption; }
    QString DatabaseFile() const;
    // ESennicError "Cannot change open database file" while it is open.
    void SetDatabaseFile(const QString& file);
    QString LookupWord() const { return lookupWord_; }
    void SetLookupWord(const QString& word) { lookupWord_ = word; }
    int WinLeft() const { return winLeft_; }
    int WinTop() const { return winTop_; }
    // Placing the window at a position ends centring it.
    void SetWinLeft(int left);
    void SetWinTop(int top);

    TCopyButtonPressAction CopyClickAction = cbpCloseAndReturn;
    bool FreeOnClose = true;
    TListDoubleClickAction ListDblClickAction = ldcLookupWord;
    bool MatchPartOfSpeech = true;
    bool RememberPosition = true;
    bool ScreenCentered = true;
    bool TryDerivedForms = true;

    // While the window exists, its selected word; afterwards the word
    // selected when it closed.
    virtual QString GetSelectedWord() const;
    // Shows the window modally, first looking up LookupWord when it is set.
    // True when the user closed it with a word (Replace, or a double click
    // in the word list when that returns the word).
    virtual bool Execute();

    // Spelling suggestions (code-page bytes, best first) for a word not
    // found; the window offers those the database holds ("did you mean").
    // The suite's spelling engine unless set otherwise; none when empty.
    std::function<std::vector<std::string>(const std::string& word)> SpellingSuggestions;

    definitions::TSennicDatabase& Database() { return *db_; }
    // The window while it exists (during Execute, or kept without FreeOnClose).
    TSennicForm* Form() const { return form_; }

signals:
    // Replace was pressed, before its action.
    void OnCopyClick(QObject* sender);
    // The window is prepared and about to show.
    void OnExecute(QObject* sender);

protected:
    // The window's size and what TSennic publishes of it.
    int winWidth_ = 500;
    int winHeight_ = 340;
    int fontSize_ = 0;
    int definitionsHeightPercent_ = 35;

private:
    std::unique_ptr<definitions::TSennicDatabase> db_;
    QPointer<TSennicForm> form_;
    QString caption_;
    QString copyButtonCaption_;
    QString lookupWord_;
    QString selectedWord_;
    int winLeft_ = 40;
    int winTop_ = 40;
};

class TSennic : public TCustomSennic {
    Q_OBJECT
    Q_PROPERTY(int WinWidth READ WinWidth WRITE SetWinWidth)
    Q_PROPERTY(int WinHeight READ WinHeight WRITE SetWinHeight)
    Q_PROPERTY(int FontSize READ FontSize WRITE SetFontSize)
    Q_PROPERTY(int DefinitionsHeightPercent READ DefinitionsHeightPercent WRITE SetDefinitionsHeightPercent)

public:
    explicit TSennic(QObject* parent = nullptr) : TCustomSennic(parent) {}

    int WinWidth() const { return winWidth_; }
    void SetWinWidth(int width) { winWidth_ = width; }
    int WinHeight() const { return winHeight_; }
    void SetWinHeight(int height) { winHeight_ = height; }
    // Points of the definitions and the word list; 0 leaves the window's own.
    int FontSize() const { return fontSize_; }
    void SetFontSize(int points) { fontSize_ = points; }
    // Share of the window's height for the definitions: 0 shows only the
    // word list, 100 only the definitions.
    int DefinitionsHeightPercent() const { return definitionsHeightPercent_; }
    void SetDefinitionsHeightPercent(int percent) { definitionsHeightPercent_ = percent; }
};

}  // namespace scrivona
