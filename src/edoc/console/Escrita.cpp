/*
 * Copies one column of the ticked rows into key 1 and puts the cursor back.
 */
#include "src/edoc/console/Escrita.h"

#include "src/frame/U_ORBEX.h"

namespace edoc {

void inserirMarcados(db::Query& q, const QString& campoId) {
    if (!q.Active()) return;
    q.DisableControls();
    const db::Bookmark marca = q.GetBookmark();
    for (q.First(); !q.Eof(); q.Next())
        if (q.FieldByName(QStringLiteral("SEL")).AsString() == u"1") InsereClausulaIn(1, q.FieldByName(campoId).Value());
    // The bookmark is checked first, as an empty list may have none.
    if (q.BookmarkValid(marca)) q.GotoBookmark(marca);
    q.EnableControls();
}

}  // namespace edoc
