/*
 * Runs a statement on a query of its own and returns copied values, so the caller has no dataset
 * to close.
 */
#include "src/freight/FreteConsulta.h"

#include "platform/data/Database.h"
#include "platform/data/Query.h"

namespace freight {

QVariantList PrimeiraLinha(const QStringList& sql, const std::vector<std::pair<QString, QVariant>>& valores) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : valores) q.ParamByName(nome).SetValue(valor);
    q.Open();
    QVariantList linha;
    if (!q.IsEmpty())
        for (int i = 0; i < q.FieldCount(); ++i) linha.push_back(q.Fields(i).Value());
    q.Close();
    return linha;
}

// With the empty list of a statement without rows, any index from 0 gives empty text.
QString TextoDaLinha(const QVariantList& linha, int i) { return i < linha.size() ? linha.at(i).toString() : QString(); }

}  // namespace freight
