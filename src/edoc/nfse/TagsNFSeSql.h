#pragma once

// The queries of the NFS-e text and list. Each column alias of a row query is a TX2
// field name, quoted so that it reaches the e-doc manager exactly as the layout spells
// it; the last column is the row's key and is never written.

#include <QStringList>

namespace tagsnfse {

// The NFS-e of the entry's key (:chave), one row each, ordered by species, series and number.
QStringList lista();
// The print data of a note's receivable titles, null without titles (:id_nota).
QStringList dadosImpressao();
// The generic record (:id_nota, :dados_impressao); no row for a company of Birigui.
QStringList tagsGenerico();
// The Birigui record (:id_nota, :DADOS_IMPRESSAO); only for a company of Birigui.
QStringList tagsBirigui();
// The note's receivable titles with their count (:id_nota).
QStringList faturas();
// The Birigui service items, in item order (:id_nota).
QStringList itensBirigui();

}  // namespace tagsnfse
