#pragma once

// SQL building blocks shared by the search and filter dialogs.
//
// What the user types reaches the server only as bound parameters. The only names
// these dialogs write into a statement are columns of the result being searched
// (or of the screen's own field list), looked up first and quoted as the server
// knows them; any other name is refused before a statement is built.

#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/data/Field.h"

namespace db {
class DataSet;
}  // namespace db

// How a search dialog opens: the list only, or the list under the word-search panel.
enum pgStyle { pgSingle = 0, pgWordSearch = 1 };

namespace forms {

inline const QString MarcadorWhere = QStringLiteral("/* Clausula WHERE */");
inline const QString MarcadorOrderBy = QStringLiteral("/* Clausula ORDER BY */");

// Index of the last line holding the marker, -1 when none.
int UltimaLinhaCom(const QStringList& linhas, const QString& marcador);

// A caller's statement as the newer search dialogs run it: wrapped, with the WHERE
// and ORDER BY markers after it for the word search and the title click to rewrite.
QStringList SqlDaPesquisa(const QString& sql);

// The word search's rewrite: the lines from the last WHERE marker up to the ORDER BY
// marker (an earlier search) go, and the marker comes back followed by `condicao`.
QStringList ComCondicaoDePesquisa(QStringList linhas, const QStringList& condicao);
// The title-click rewrite: the lines from the last ORDER BY marker on become the
// marker and `ordem`.
QStringList ComOrdenacao(QStringList linhas, const QString& ordem);

// The result's column of that name (letter case ignored); nullptr when it has none.
db::Field* ColunaDoResultado(const db::DataSet& dataSet, const QString& nome);

// A column of a result as the dialogs remember it: a search may run again after a
// failed one left the query closed.
struct Coluna {
    QString nome;
    db::FieldType tipo = db::FieldType::Unknown;
    // The name exactly as the server gave it (db::Field::ServerName); empty when not
    // known, and the column is then taken for an unquoted one.
    QString nomeNoServidor = {};
};
std::vector<Coluna> ColunasDe(const db::DataSet& dataSet);
QStringList NomesDe(const std::vector<Coluna>& colunas);
// The column of that name (letter case ignored); nullopt when the result has none.
std::optional<Coluna> ProcuraColuna(const std::vector<Coluna>& colunas, const QString& nome);
// Same, but a name that is not a column of the result is refused (ELogicError): the
// dialogs only offer the result's own columns, so anything else is a caller's mistake.
Coluna ColunaExigida(const std::vector<Coluna>& colunas, const QString& nome);

// A field name as the server's identifier, in double quotes (an inner quote doubled).
// The data layer shows the names that the server keeps in lower case in upper case,
// as the plant's server does; such a name goes back in lower case. For a name written
// by a screen; a column of a result goes by one of the two below.
QString IdentificadorSql(const QString& nomeDoCampo);
// A column of a result as the server named it, in double quotes: a quoted alias
// "NOME" and an unquoted nome, both shown as NOME, each go back as they came.
QString IdentificadorSql(const Coluna& coluna);
QString IdentificadorSql(const db::Field& campo);

bool CampoDeTexto(db::FieldType tipo);
bool CampoDeData(db::FieldType tipo);

// Letter case of a word search: the three radio buttons of the search panel.
enum class Caixa { Maiusculas, Minusculas, Identico };

// The compared column of a word search. Text comparisons (LIKE, or any comparison
// under upper or lower case) read a number as its text and a date as "dd/mm/yyyy",
// the way the plant's server converts them implicitly.
QString ExpressaoDaColuna(const Coluna& coluna, Caixa caixa, bool comparaComoTexto);
// The typed value in the chosen letter case (accented letters included).
QString ValorNaCaixa(const QString& valor, Caixa caixa);

// Operators of the word search, in the order of each dialog's list.
const QStringList& OperadoresPesquisa5();  // Iniciado, Finalizado, Contendo, =, <, <=, >, >=, <>
const QStringList& OperadoresPesquisa2();  // Contendo, Iniciado, Finalizado, =, ...
bool OperadorLike(const QString& operador);

// The comparison placed after the column for one operator, with the parameter
// reference ":nomeParametro", and the value to bind (the typed value trimmed, with
// its wildcards). nullopt for a text that is not a listed operator.
struct Predicado {
    QString sql;
    QString valor;
};
std::optional<Predicado> MontaPredicado(const QString& operador, const QString& valor, const QString& nomeParametro);
// Same, but an operator that is not listed is refused (ELogicError): the dialogs only
// offer their own lists, so anything else is a mistake of the code.
Predicado PredicadoExigido(const QString& operador, const QString& valor, const QString& nomeParametro);

// A typed value as the column's type takes it: text as typed; a date read as
// "dd/mm/yyyy" (a date-and-time column gets midnight); a number read in pt-BR
// ("1.234,56"); an integer must be whole. nullopt when the text is not such a value.
std::optional<QVariant> ValorDoTipo(db::FieldType tipo, const QString& texto);

// Comma text of a list, as the screens keep short lists in one string: items joined
// by commas, an item holding a blank, comma or double quote written in double quotes
// (inner quotes doubled). Reading splits at commas and at blanks outside quotes.
QString CommaText(const QStringList& itens);
QStringList DeCommaText(const QString& texto);

// A name for a new parameter, "<prefixo>1", "<prefixo>2", ..., not among `usados`
// (letter case ignored).
QString NovoNomeParametro(const QString& prefixo, const QStringList& usados);

// The criteria text that the user composes in the older filter dialog, made safe.
// Allowed: columns of `campos` (quoted or, when they are plain words, unquoted),
// references to the parameters of `parametros`, the words AND OR NOT LIKE BETWEEN IS
// NULL IN ESCAPE, the functions UPPER LOWER TRIM NVL TRUNC, comparison and arithmetic
// operators, parentheses and commas. Every text or number literal becomes a new bound
// parameter named by `novoParametro`; a column compared with LIKE is read as text.
// Anything else (";", comments, casts, unknown names, unbalanced parentheses) is
// refused with ECriterioInvalido.
class ECriterioInvalido : public std::runtime_error {
public:
    explicit ECriterioInvalido(const QString& mensagem);
    QString Message() const { return QString::fromUtf8(what()); }
};
struct LiteralDoCriterio {
    QString parametro;
    QVariant valor;
};
struct CriterioSql {
    QString sql;
    std::vector<LiteralDoCriterio> literais;
};
CriterioSql ConverteCriterio(const QString& texto, const std::vector<Coluna>& campos, const QStringList& parametros,
                             const std::function<QString()>& novoParametro);

// The older search dialog's title-click sort over free SQL text: the text rebuilt as
// body, " where " condition and " order by " column with a direction that alternates
// on repeated clicks. `coluna` is the quoted column.
QString TextoOrdenadoPorTitulo(const QString& sql, const QString& coluna);

}  // namespace forms
