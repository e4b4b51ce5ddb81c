#pragma once

// Small pieces the documents' situation writers and lists share (CT-e, MDF-e): one
// statement run with its parameters, the failure text of a writer, the processed XML
// of a consult cut at its closing tag, and the ticked rows of a list put under key 1.

#include <QString>
#include <QStringList>

#include <exception>
#include <functional>
#include <stdexcept>

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace edoc {

inline void executaEscrita(const QStringList& sql, const std::function<void(db::Query&)>& parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    parametros(q);
    q.ExecSQL();
}

[[noreturn]] inline void falhaEscrita(const QString& prefixo, const std::exception& e) {
    throw std::runtime_error((prefixo + QString::fromUtf8(e.what())).toStdString());
}

// A consult's XML field: the first nine characters ("<![CDATA[") dropped and the text
// kept up to and including `fechamento` (all of it without that tag).
inline QString xmlAteFechamento(const QString& retorno, const QString& fechamento) {
    const QString resto = retorno.mid(9);
    const qsizetype pos = resto.indexOf(fechamento);
    return pos < 0 ? resto : resto.left(pos + fechamento.size());
}

// The ticked rows (SEL "1") of a list, in the grid's order, under key 1 by their id
// column; the cursor stays.
void inserirMarcados(db::Query& q, const QString& campoId);

}  // namespace edoc
