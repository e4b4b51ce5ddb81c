#pragma once

// Document models kept in the database (ORBEX.MODELO_DOCUMENTO and its queries and
// parameters): the run-time datasets that a printing dialog makes of a model's data
// queries, found again by their names, and what the dialogs share to print a model.
//
// A model's SQL is written by whoever maintains the models, not by the module: it
// runs as stored, bound to the model's parameters, but only inside a read-only
// transaction, so a model can read the plant's data and never change it.

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/WordProcessor.h"

namespace documentos {

// One data query of a model and the components made of it.
struct ConsultaModelo {
    QString nome;    // NOME of the query
    QString master;  // NOME of its master query; empty for a main query
    std::unique_ptr<db::Query> query;       // prefix + NOME
    std::unique_ptr<db::DataSource> fonte;  // "RBds_" + NOME
    QString pipeline;                       // "RBpp_" + NOME for report output, else empty
};

// The run-time components of the model being printed (at most one model at a time).
// The document printing dialog names its queries "RBqry_", the CT-e dialog "RBspd_";
// only the CT-e dialog links a detail query to its master.
class ConsultasModelo {
public:
    enum class Vinculo { Independentes, MestreDetalhe };
    ConsultasModelo(QString prefixoQuery, Vinculo vinculo);
    ~ConsultasModelo();
    ConsultasModelo(const ConsultasModelo&) = delete;
    ConsultasModelo& operator=(const ConsultasModelo&) = delete;

    // criarConsultasModelo: one query and data source per data query of the model
    // (main queries first), and a report pipeline for kind "R". With `tipaParametros`
    // (the document printing dialog) the bind parameters named like a model parameter
    // take its data type and, unless internal, its default value. Nothing is opened.
    void criarConsultasModelo(const QString& tipo, double idModelo, bool tipaParametros);
    // liberarConsultasModelo: the components of the model's data queries go.
    void liberarConsultasModelo(double idModelo);
    // atualizarDetalhes: the details of a master query read its new current row.
    void atualizarDetalhes(db::Query& master);

    // The component of that name ("RBqry_X", "RBds_X"), or nullptr.
    db::Query* FindQuery(const QString& nomeComponente) const;
    db::DataSource* FindDataSource(const QString& nomeComponente) const;
    // The query of the data query NOME, or nullptr.
    db::Query* consulta(const QString& nome) const;
    std::vector<ConsultaModelo>& consultas() { return consultas_; }
    const QString& prefixo() const { return prefixo_; }

private:
    QString prefixo_;
    Vinculo vinculo_;
    std::vector<ConsultaModelo> consultas_;
};

// Discards the model's run-time components when it goes out of scope (after each
// output, also a failed one).
class LiberaConsultasAoSair {
public:
    LiberaConsultasAoSair(ConsultasModelo& consultas, double idModelo) : consultas_(consultas), idModelo_(idModelo) {}
    ~LiberaConsultasAoSair() { consultas_.liberarConsultasModelo(idModelo_); }
    LiberaConsultasAoSair(const LiberaConsultasAoSair&) = delete;
    LiberaConsultasAoSair& operator=(const LiberaConsultasAoSair&) = delete;

private:
    ConsultasModelo& consultas_;
    double idModelo_;
};

// The NOME of the model's data queries (PESQUISA null or 0), main queries first.
QStringList NomesConsultasDados(double idModelo);
// The NOME of the model's main queries (PESQUISA and ID_QUERY_MASTER null or 0).
QStringList NomesConsultasPrincipais(double idModelo);

// A read-only transaction on the shared session for as long as it lives; rolled back
// at the end (it changed nothing). Started inside another transaction it would join
// work that may write, so that is refused (EReportError) before any model SQL runs.
class TransacaoSomenteLeitura {
public:
    TransacaoSomenteLeitura();
    ~TransacaoSomenteLeitura();
    TransacaoSomenteLeitura(const TransacaoSomenteLeitura&) = delete;
    TransacaoSomenteLeitura& operator=(const TransacaoSomenteLeitura&) = delete;
};

// Opens the queries (closed ones) in one read-only transaction; their rows stay.
void AbreConsultasSomenteLeitura(const std::vector<db::Query*>& consultas);

// The report of an "R" model: its template in the report layer's own format. A
// ReportBuilder template (the plant's Windows report designer, in its text form) is
// refused with a message saying so, never half-read.
report::ReportLayout LayoutDoModelo(const QByteArray& modelo, const QString& descricao);
// Binds each data query to the sections and items of the layout that name it.
void LigaPipelines(report::ReportLayout& layout, ConsultasModelo& consultas);

// The placeholders of the dataset's current row: each field by its upper-cased name,
// its value as text (empty for null).
report::PlaceholderValues ValoresDaLinha(db::DataSet& dados);

}  // namespace documentos
