/*
 * Loads the queries stored with a document model, links masters to details, and hands their rows
 * to a report layout or a word template. ConsultasModelo owns each query with its data source; the
 * free functions read the definitions, open the queries inside a read-only transaction, and bind
 * or copy the data. The order of the list matters: a master has to be in it before its detail is
 * linked, and removal runs from the end.
 */
#include "src/edoc/documentos/ModeloDocumento.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/report/ReportError.h"
#include "platform/report/ReportTemplate.h"

namespace documentos {

namespace {

// The data queries of a model with the name of each one's master.
struct LinhaConsulta {
    QString nome;
    QString comando;
    // Empty marks a main query, one that follows no other.
    QString master;
};

std::vector<LinhaConsulta> consultasDados(double idModelo) {
    db::Query q(db::Data_Base());
    // The LEFT JOIN keeps queries without a master. Their sort key is 0, which puts them ahead of
    // queries with a positive master id, so a main query's source already exists when
    // criarConsultasModelo looks it up for a detail.
    q.SQL = {QStringLiteral("SELECT /*PRG #7730*/ Q.NOME, Q.COMANDO_SQL, M.NOME NOME_MASTER"),
             QStringLiteral("  FROM ORBEX.MODELO_DOCUMENTO_QUERY Q"),
             QStringLiteral("  LEFT JOIN ORBEX.MODELO_DOCUMENTO_QUERY M ON M.ID_MODELO_DOCUMENTO_QUERY = Q.ID_QUERY_MASTER"),
             QStringLiteral(" WHERE Q.ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
             QStringLiteral("   AND NVL(Q.PESQUISA, 0) = 0"),
             QStringLiteral(" ORDER BY NVL(Q.ID_QUERY_MASTER, 0), Q.ID_MODELO_DOCUMENTO_QUERY")};
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsFloat(idModelo);
    q.Open();
    std::vector<LinhaConsulta> linhas;
    for (; !q.Eof(); q.Next())
        linhas.push_back({q.FieldByName(QStringLiteral("NOME")).AsString(),
                          q.FieldByName(QStringLiteral("COMANDO_SQL")).AsString(),
                          q.FieldByName(QStringLiteral("NOME_MASTER")).AsString()});
    return linhas;
}

// The comparison is exact, accent and case included; an unlisted type gives Unknown.
db::FieldType tipoDoParametro(const QString& tipo) {
    if (tipo == u"Caracter") return db::FieldType::String;
    if (tipo == u"Numérico") return db::FieldType::Float;
    if (tipo == u"Data") return db::FieldType::DateTime;
    return db::FieldType::Unknown;
}

// The bind parameters named like the model's parameters take their type and default.
void tipaParametrosConsulta(db::Query& query, double idModelo) {
    db::Query p(db::Data_Base());
    p.SQL = {QStringLiteral("SELECT /*PRG #7730*/ NOME, TIPO, VALOR_DEFAULT, PARAMETRO_INTERNO"),
             QStringLiteral("  FROM ORBEX.MODELO_DOCUMENTO_PARAMETRO"),
             QStringLiteral(" WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
             QStringLiteral(" ORDER BY ORDEM")};
    p.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsFloat(idModelo);
    p.Open();
    db::Params& params = query.GetParams();
    // A parameter that nothing fills reads as null, as on the plant's server.
    for (int i = 0; i < params.Count(); ++i)
        if (!params.Items(i).Assigned()) params.Items(i).Clear();
    for (; !p.Eof(); p.Next()) {
        try {
            db::Param* alvo = params.FindParam(p.FieldByName(QStringLiteral("NOME")).AsString());
            // The model may declare parameters that this query does not use.
            if (alvo == nullptr) continue;
            alvo->DataType = tipoDoParametro(p.FieldByName(QStringLiteral("TIPO")).AsString());
            // A parameter flagged as internal gets its type only; its value is left as it stands.
            if (p.FieldByName(QStringLiteral("PARAMETRO_INTERNO")).AsFloat() == 0) {
                const QString valor = p.FieldByName(QStringLiteral("VALOR_DEFAULT")).AsString();
                const db::FieldType tipo = alvo->DataType;
                alvo->SetAsString(valor);
                // Put back after the text assignment so that the declared type stands: a
                // "Numérico" with default "10" stays Float.
                alvo->DataType = tipo;
            }
        } catch (const db::EAbort&) {
            // Caught ahead of the general handler so that an abort stops the load instead of being
            // passed over like a bad parameter.
            throw;
        } catch (const std::exception&) {
            // One parameter that cannot be typed leaves the others as they are.
        }
    }
}

// Recognises the layout by its opening mark, in text or binary form. Trimming the first 200 bytes
// keeps leading blanks from hiding the mark.
bool ehModeloReportBuilder(const QByteArray& modelo) {
    const QByteArray inicio = modelo.left(200).trimmed();
    return inicio.startsWith("object ") || inicio.startsWith("inherited ") || inicio.startsWith("TPF0");
}

}  // namespace

ConsultasModelo::ConsultasModelo(QString prefixoQuery, Vinculo vinculo)
    : prefixo_(std::move(prefixoQuery)), vinculo_(vinculo) {}

// The explicit loop is needed because std::vector does not promise the order in which it destroys
// its elements.
ConsultasModelo::~ConsultasModelo() {
    // Details refer to their masters' sources: they go first.
    while (!consultas_.empty()) consultas_.pop_back();
}

// Appends to the list without clearing it, so queries loaded earlier stay. The linking, step 4,
// runs last because it works on the entry already stored in the list.
void ConsultasModelo::criarConsultasModelo(const QString& tipo, double idModelo, bool tipaParametros) {
    // 1.
    for (const LinhaConsulta& linha : consultasDados(idModelo)) {
        ConsultaModelo c;
        c.nome = linha.nome;
        c.master = linha.master;
        // 2.
        c.query = std::make_unique<db::Query>(db::Data_Base());
        c.query->Name = prefixo_ + linha.nome;
        c.query->SQL = QStringList{linha.comando};
        // 3.
        if (tipaParametros) tipaParametrosConsulta(*c.query, idModelo);
        // 5.
        c.fonte = std::make_unique<db::DataSource>(c.query.get());
        // 6.
        if (tipo == u"R") c.pipeline = QStringLiteral("RBpp_") + linha.nome;
        consultas_.push_back(std::move(c));
        // 4.
        if (vinculo_ == Vinculo::MestreDetalhe) {
            // This reference holds only until the next push_back, which may move the entries. The
            // query and source are heap objects, so pointers to them survive that move.
            ConsultaModelo& nova = consultas_.back();
            // A master name that matches no loaded source leaves the detail unlinked, without an
            // error.
            if (!nova.master.isEmpty()) {
                if (db::DataSource* fonte = FindDataSource(QStringLiteral("RBds_") + nova.master))
                    nova.query->MasterSource = fonte;
            } else {
                db::Query* master = nova.query.get();
                // The handler keeps `this` and the raw query pointer, so this object must stay at
                // its address while the query can scroll.
                master->AfterScroll = [this, master](db::DataSet&) { atualizarDetalhes(*master); };
            }
        }
    }
}

void ConsultasModelo::liberarConsultasModelo(double idModelo) {
    // Names are read from the database again, so a loaded query no longer listed there is kept.
    const QStringList nomes = NomesConsultasDados(idModelo);
    // Details first: they follow their masters' sources.
    for (auto it = consultas_.end(); it != consultas_.begin();) {
        --it;
        // erase returns the entry after the removed one, and the next decrement steps to the one
        // before it: removing B from A, B, C returns C, then moves to A.
        if (nomes.contains(it->nome, Qt::CaseInsensitive)) it = consultas_.erase(it);
    }
}

void ConsultasModelo::atualizarDetalhes(db::Query& master) {
    // Masters are recorded without the prefix, so it is cut off first: with prefix "Q_", "Q_CARGA"
    // becomes "CARGA". Only direct details match.
    const QString nomeMaster = master.Name.mid(prefixo_.size());
    for (ConsultaModelo& c : consultas_) {
        if (c.master.compare(nomeMaster, Qt::CaseInsensitive) != 0) continue;
        try {
            if (!c.query->Active()) c.query->Open();
            c.query->Refresh();
        } catch (const db::EAbort&) {
            throw;
        } catch (const std::exception&) {
            // One detail that cannot be read leaves the others to be refreshed.
        }
    }
}

// Expects the full component name, prefix included; `consulta` adds the prefix for callers who
// have the stored name. The query stays owned by this object.
db::Query* ConsultasModelo::FindQuery(const QString& nomeComponente) const {
    for (const ConsultaModelo& c : consultas_)
        if (c.query->Name.compare(nomeComponente, Qt::CaseInsensitive) == 0) return c.query.get();
    return nullptr;
}

// Sources are matched by a name built on the spot from "RBds_" and the stored name, without the
// query prefix.
db::DataSource* ConsultasModelo::FindDataSource(const QString& nomeComponente) const {
    for (const ConsultaModelo& c : consultas_)
        if ((QStringLiteral("RBds_") + c.nome).compare(nomeComponente, Qt::CaseInsensitive) == 0) return c.fonte.get();
    return nullptr;
}

db::Query* ConsultasModelo::consulta(const QString& nome) const { return FindQuery(prefixo_ + nome); }

QStringList NomesConsultasDados(double idModelo) {
    QStringList nomes;
    for (const LinhaConsulta& linha : consultasDados(idModelo)) nomes << linha.nome;
    return nomes;
}

// A null or zero master id makes a query a main one. The order by id also fixes the order in which
// MesclaDocumentos numbers its documents.
QStringList NomesConsultasPrincipais(double idModelo) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT /*PRG #7730*/ NOME FROM ORBEX.MODELO_DOCUMENTO_QUERY"),
             QStringLiteral(" WHERE ID_MODELO_DOCUMENTO = :ID_MODELO_DOCUMENTO"),
             QStringLiteral("   AND NVL(PESQUISA, 0) = 0 AND NVL(ID_QUERY_MASTER, 0) = 0"),
             QStringLiteral(" ORDER BY ID_MODELO_DOCUMENTO_QUERY")};
    q.ParamByName(QStringLiteral("ID_MODELO_DOCUMENTO")).SetAsFloat(idModelo);
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next()) nomes << q.FieldByName(QStringLiteral("NOME")).AsString();
    return nomes;
}

TransacaoSomenteLeitura::TransacaoSomenteLeitura() {
    db::Database& base = db::Data_Base();
    // Refused because the destructor rolls back: joining a transaction already under way would
    // undo the caller's pending work.
    if (base.InTransaction())
        throw report::EReportError(QStringLiteral(
            "As consultas do modelo só podem ser executadas fora de uma transação em andamento. Conclua a operação "
            "em andamento e tente novamente."));
    base.StartTransaction();
    try {
        db::Query q(base);
        q.SQL = {QStringLiteral("SET TRANSACTION READ ONLY")};
        // Has to be the first statement of the transaction, hence directly after StartTransaction.
        q.ExecSQL();
    } catch (...) {
        // The destructor does not run for an object whose constructor throws, so the transaction
        // is ended here.
        base.Rollback();
        throw;
    }
}

TransacaoSomenteLeitura::~TransacaoSomenteLeitura() {
    try {
        db::Database& base = db::Data_Base();
        // Rolls back because reading leaves nothing to commit. The catch keeps an exception from
        // escaping a destructor, which would terminate the program.
        if (base.InTransaction()) base.Rollback();
    } catch (...) {
        // Rollback never raises for a lost connection; nothing else is left to undo.
    }
}

void AbreConsultasSomenteLeitura(const std::vector<db::Query*>& consultas) {
    // Lives until the function returns, so the queries opened here share one transaction, and an
    // Open that throws still ends it.
    TransacaoSomenteLeitura transacao;
    for (db::Query* q : consultas)
        if (q != nullptr && !q->Active()) q->Open();
}

report::ReportLayout LayoutDoModelo(const QByteArray& modelo, const QString& descricao) {
    if (modelo.trimmed().isEmpty())
        throw report::EReportError(
            QStringLiteral("O modelo \"%1\" não tem layout de relatório cadastrado.").arg(descricao));
    // Checked before the JSON parser sees the bytes, so the user gets this explanation rather than
    // a syntax error.
    if (ehModeloReportBuilder(modelo))
        throw report::EReportError(
            QStringLiteral("O modelo \"%1\" guarda um layout do ReportBuilder, que este sistema não lê. Cadastre o "
                           "layout do modelo no formato de relatório do sistema.")
                .arg(descricao));
    report::ReportLayout layout = report::layoutFromJson(modelo);
    if (layout.name.isEmpty()) layout.name = descricao;
    return layout;
}

void LigaPipelines(report::ReportLayout& layout, ConsultasModelo& consultas) {
    for (ConsultaModelo& c : consultas.consultas()) {
        // Only queries loaded with type "R" have a pipeline name; the rest are not offered to the
        // layout.
        if (c.pipeline.isEmpty()) continue;
        try {
            // Binds under the stored query name, not under the "RBpp_" name.
            layout.bindDataSet(c.nome, c.query.get());
        } catch (const std::logic_error&) {
            // A query the template does not print from: its pipeline stays unused.
        }
    }
}

report::PlaceholderValues ValoresDaLinha(db::DataSet& dados) {
    report::PlaceholderValues valores;
    for (int i = 0; i < dados.FieldCount(); ++i) {
        const db::Field& campo = dados.Fields(i);
        // A null field still gets an entry, with empty text, so its placeholder has a value to be
        // replaced by. Names go in upper case: a null field "Nome" gives NOME with "".
        valores.emplace_back(campo.FieldName().toUpper(), campo.IsNull() ? QString() : campo.AsString());
    }
    return valores;
}

}  // namespace documentos
