/*
 * Keeps one tab for each workspace document, matched by position. Existing editors are refreshed
 * first, then tabs are added for the documents beyond the last tab, and finally the current one is
 * brought to the front.
 */
#include "host/window/DocumentTabs.h"

#include "host/Workspace.h"
#include "host/window/DocumentEditor.h"

DocumentTabs::DocumentTabs() {
    setObjectName("tabDocuments");
    setDocumentMode(true);
    setTabsClosable(true);
}

QList<DocumentEditor*> DocumentTabs::editors() const {
    QList<DocumentEditor*> all;
    for (int tab = 0; tab < count(); ++tab)
        all << static_cast<DocumentEditor*>(widget(tab));
    return all;
}

DocumentEditor* DocumentTabs::current() const { return static_cast<DocumentEditor*>(currentWidget()); }

void DocumentTabs::showDocuments(const Workspace& workspace) {
    const Document* current = workspace.current();  // the first new tab would make itself current
    for (DocumentEditor* editor : editors())
        editor->refresh();
    // The tab count doubles as the index of the next document: with two tabs and three documents,
    // documents()[2] gets the third tab.
    while (count() < std::ssize(workspace.documents())) {
        auto* editor = new DocumentEditor(*workspace.documents()[count()]);
        connect(editor, &DocumentEditor::modificationChanged, this, [this] { showNames(); });
        addTab(editor, {});
    }
    for (DocumentEditor* editor : editors()) {
        if (&editor->source() == current) {
            setCurrentWidget(editor);
            editor->setFocus();
        }
    }
    showNames();
}

void DocumentTabs::showNames() {
    for (DocumentEditor* editor : editors()) {
        // Qt reads a single "&" in a tab's text as a shortcut mark, so "a&b" is passed as "a&&b".
        const QString name = QString(editor->source().name()).replace(u'&', "&&");
        setTabText(indexOf(editor), editor->isModified() ? name + " *" : name);
        setTabToolTip(indexOf(editor), editor->source().path());
    }
}

void DocumentTabs::remove(DocumentEditor* editor) {
    // removeTab only takes the page out; the editor still has to be deleted.
    removeTab(indexOf(editor));
    delete editor;
}
