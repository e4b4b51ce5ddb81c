#pragma once

// The global database helpers of the module: lookups, the switch table, sequences,
// the server clock, the session's user and company, the audit log, change detection
// on a dataset, the keyed IN-list scratch table and small SQL-text helpers.
//
// Every routine runs on the shared session "Data_Base" with a query of its own and
// opens no transaction: statements run in the caller's open transaction, else each
// commits by itself. Database errors propagate unless a routine says otherwise.
//
// Names put into SQL text (tables, columns, sequences) are checked first: only plain
// or schema-qualified identifiers pass, and field expressions only as far as the
// screens need them (see BuscaCampo). Anything else is refused with ELogicError
// before any SQL runs. Values are always bound.

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>

namespace db {
class DataSet;
class Params;
class Query;
}  // namespace db

// ---- Lookups -------------------------------------------------------------------

// The first column of the first row of
//   SELECT <Campo> FROM <Tabela> WHERE <CampoChave> = :1
// with, when Condicao is not empty, a second line "AND (" + Condicao + ")".
// Null when no row. Valor is bound with its own type (a text stays text, a number a
// number).
// Tabela: a table or view, optionally schema-qualified. CampoChave: a column,
// optionally qualified. Campo: a column, a number, or a function call whose
// arguments are such expressions or "*" ("NOME", "COUNT(1)", "SUM(Peso)",
// "NVL(PESO,0)"). Condicao is SQL written by the calling screen and must never
// hold user input; values that vary belong in Valor.
QVariant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                    const QString& Condicao, const QVariant& Valor);

// The same selection; a new parameter list with one input-output parameter per
// column of the first row, named and typed like the column, holding the column's
// value as text (empty, that is NULL, for a null). nullptr when no row.
// Here Tabela may list several tables with aliases ("ORBEX_FIN.BANCO B,
// ORBEX_FIN.FAVORECIDO F") and Campo several field expressions with aliases, or "*".
std::unique_ptr<db::Params> BuscaRegistro(const QString& Tabela, const QString& Campo,
                                          const QString& CampoChave, const QString& Condicao,
                                          const QVariant& Valor);

// That column of the row of ORBEX.CONFIG_ORBEX; Null when the table is empty. A
// column that does not exist raises the database's error.
QVariant BuscaConfiguracao(const QString& Campo);

// The session's current company (ORBEX.PKG_ORBEX.GET_EMPRESA) as an integer; Null
// when none is set.
QVariant EmpresaAtual();
// The company's name in upper case; "<Todas>" for a code of 0 or less (no query);
// empty when there is no such company.
QString NomeEmpresa(double CodigoEmpresa);
// The company's line of business; empty when there is no such company.
QString RamoAtividadeEmpresa(double CodigoEmpresa);
// The current company's logo; a null image when there is none or anything fails.
QImage LogotipoEmpresa();
// The installation's name in upper case.
QString NomeInstalacao();
// The login of the session in upper case (not the role enabled after connect).
QString UsuarioBanco();
// The login's id on the server (the role's oid).
qint64 CodigoUsuarioBanco();
// The database server's date and time.
QDateTime DataHoraServidor();
// Tests fix the server's clock here; an empty function reads the server again.
void setServerClock(std::function<QDateTime()> clock);

// The next value of the sequence (name trimmed, optionally schema-qualified). Any
// failure raises EDatabaseError "Sequence " + name + " não existe!".
double ProximaSequencia(const QString& Sequencia);

// The ST/DIEF operation code of the nature of operation: OPERACAO_ST_DIEF_SEM when
// ValorImposto is 0, else OPERACAO_ST_DIEF; only among natures whose kind is in
// TiposNatureza, a list of literals as SQL writes them ("'DE','FE'"), each bound.
// Null when no row.
QVariant OperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto);

// ATIVA of the entity; 0 when there is no such entity.
int EntidadeAtiva(double IdEntidade);
// True for 0 or an active category; otherwise tells the user why and answers false.
bool CategoriaPedidoAtiva(double IdCategoriaPedido);

// The user's wording of a database message (ORBEX.PKG_ERRO.MENSAGEM_PKG); the
// message itself when the database gives nothing.
QString TraduzMensagemErro(const QString& Mensagem);

// "Janeiro" .. "Dezembro" for 1 .. 12; empty for any other number.
QString NomeMes(int Mes);

// ---- Audit log -----------------------------------------------------------------

// The process-wide audit switch: off at load, switched on by the browse-list bases
// when they are created, never switched off by the module.
bool AuditoriaHabilitada();
void SetAuditoriaHabilitada(bool habilitada);

// Writes one row of ORBEX.LOG_ORBEX (login, server time, form, action, text) when
// the switch column ativa_log_auditoria is 0, the login is not "ORBEX" and the audit
// switch is on. A failure of the insert itself is swallowed by the database; the
// row is written in the caller's transaction when one is open (it never commits the
// caller's work), else it commits by itself.
void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form);

// ---- Datasets and SQL text -----------------------------------------------------

// True when the current row of an open, non-empty dataset shows a change: in edit
// state a field whose value differs from its old one when both are written as
// text (1.0 and 1 are the same); in insert state a field that is not null.
bool RegistroAlterado(const db::DataSet* Q);

// The sum of an amount field over every row of an open dataset, in whole cents (each
// row's amount as the decimal the user sees); 0 for a closed or empty one. The dataset
// is left on the row it was on.
qint64 SomaCentavos(db::DataSet& Q, const QString& Campo);

// The keyed IN-list table ORBEX.CLAUSULA_IN, private to the session: clear a key,
// insert its values, then select them in an IN sub-query.
void LimpaClausulaIn(int Chave);
// The value's type picks the column: integers and floating point → NUMERO, QDate and
// QDateTime → DATA, QString → CARACTER; anything else (bool, null, ...) is a mistake
// of the caller and raises ELogicError "Tipo de dado inválido!" before anything is
// written. The value is bound with its type, not as text.
void InsereClausulaIn(int Chave, const QVariant& Valor);

// A new query on "Data_Base" with the given text, opened; owned by the caller.
std::unique_ptr<db::Query> AbreQuery(const QString& SQL);

// Every occurrence of Busca replaced, left to right, without rescanning the
// replacement; an empty Busca leaves the text as it is.
QString SubstituiTexto(const QString& Texto, const QString& Busca, const QString& Troca);
// SubstituiTexto on every line of the query's SQL.
void SubstituiTextoSQL(db::Query& Q, const QString& Busca, const QString& Troca);

// Switches optional sections of the query's SQL on or off. A section X that is off
// is a comment from "/*X(R)" to "X(R)*/" with its parameters written "::name"; a
// section that is on runs from "/*X(I)*/" to "/*X(F)*/" with ":name". Switching
// rewrites the markers and turns "::" into ":" (on) or every ":" into "::" (off).
void AlternaSecoesSQL(db::Query& Q, const QStringList& Secoes, bool Ativar);

// The text's lines, each trimmed, joined with one blank, the whole trimmed.
QString TextoEmLinha(const QString& Texto);
// Without carriage returns and line feeds, split at each of the separator
// characters (empty parts kept); an empty text gives no parts.
QStringList SeparaTexto(const QString& Texto, const QString& Separadores);

// Verdadeiro when the condition converts to true, else Falso.
QVariant IIF(const QVariant& Condicao, const QVariant& Verdadeiro, const QVariant& Falso);

// Every form may print: always 1.
int PermiteImpressao(const QString& Form);

// Refuses, with a warning and the silent abort, a login whose employee row takes
// away the right to bill freight bills (CT-e), or that has no employee row.
void VerificaPermissaoFaturarCTe();
