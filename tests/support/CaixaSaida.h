#pragma once

// The notification outbox (ORBEX.NOTIFICACAO, ORBEX.NOTIFICACAO_ANEXO) as the tests
// read it back, and the files they attach.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

#include "tests/support/TestDatabase.h"

namespace testsupport {

// The lines of a one-value aggregate ("string_agg(..., e'\n' ...)"); none for NULL.
inline QStringList LinhasAgregadas(const TestDatabase& base, const QString& sql) {
    const QString texto = base.scalar(sql).toString();
    return texto.isEmpty() ? QStringList() : texto.split(u'\n');
}

// Every notice of the outbox as its `colunas` (SQL expressions of ORBEX.NOTIFICACAO,
// fixed by the test) joined by "|", in the order written.
inline QStringList NotificacoesCaixaSaida(const TestDatabase& base, const QString& colunas) {
    return LinhasAgregadas(base, QStringLiteral("select string_agg(concat_ws('|', ") + colunas +
                                     QStringLiteral("), e'\\n' order by id_notificacao) from orbex.notificacao"));
}

// Every attachment of the outbox as "key of its notice|file name|content as text", in
// the order written.
inline QStringList AnexosCaixaSaida(const TestDatabase& base) {
    return LinhasAgregadas(base, QStringLiteral("select string_agg(concat_ws('|', n.chave, a.nome_arquivo, "
                                                "convert_from(a.anexo, 'UTF8')), e'\\n' order by a.id_notificacao_anexo) "
                                                "from orbex.notificacao_anexo a join orbex.notificacao n using (id_notificacao)"));
}

// Writes the bytes into the folder under the name; the file's full path.
inline QString EscreveArquivo(const QDir& pasta, const QString& nome, const QByteArray& bytes) {
    QFile arquivo(pasta.filePath(nome));
    if (arquivo.open(QIODevice::WriteOnly)) arquivo.write(bytes);
    return arquivo.fileName();
}

}  // namespace testsupport
