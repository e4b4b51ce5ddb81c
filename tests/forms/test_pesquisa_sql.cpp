// The SQL building blocks of the search and filter dialogs, without a window or a database:
// quoting of column names, the predicates of the word search, the rewrite of the
// marker sections, the safe reading of a hand-typed criteria text and the older
// dialog's title-click sort over free text.

#include <QString>
#include <QStringList>

#include <gmock/gmock.h>

#include "platform/data/Errors.h"

#include "src/forms/PesquisaSql.h"

namespace {

using forms::Coluna;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// The strings are UTF-8 bytes, so each one goes through QString::fromUtf8 before it is compared;
// otherwise the accented row would depend on how a plain char pointer is converted.
struct CasoIdentificador {
    const char* nome;
    const char* campo;
    const char* esperado;
};

// A name without lowercase letters is folded to lower case before it is quoted, while a name that
// already mixes cases keeps its spelling. Folding has to reach accented letters too, and a quote
// inside the name is doubled, so A"B becomes "a""b" and stays a single identifier.
TEST(PesquisaSql, IdentificadorVoltaAoNomeDoServidor) {
    const CasoIdentificador casos[] = {
        {"maiusculo_vem_de_minusculo", "CODIGO", "\"codigo\""},
        {"com_digitos", "VALOR2", "\"valor2\""},
        {"acentuado", "DESCRIÇÃO", "\"descrição\""},
        {"apelido_misto_fica", "Código do Produtor", "\"Código do Produtor\""},
        {"aspas_dobradas", "A\"B", "\"a\"\"b\""},
    };
    for (const CasoIdentificador& caso : casos) {
        // The expectation below does not stop the loop, so the trace is what tells which row
        // failed.
        SCOPED_TRACE(caso.nome);
        EXPECT_EQ(forms::IdentificadorSql(QString::fromUtf8(caso.campo)), QString::fromUtf8(caso.esperado));
    }
}

struct CasoPredicado {
    const char* operador;
    const char* valor;
    const char* sql;
    const char* ligado;
};

// The SQL half holds only the operator and the parameter name; the typed text travels separately
// in valor. Wildcards are added to the value, not to the SQL: "  alfa " with Contendo is trimmed
// and becomes %alfa%. A value full of quotes comes through unchanged under "=".
TEST(PesquisaSql, PredicadoLevaOValorSempreComoParametro) {
    const CasoPredicado casos[] = {
        {"Contendo", "  alfa ", "LIKE :P", "%alfa%"},
        {"Iniciado", "alfa", "LIKE :P", "alfa%"},
        {"Finalizado", "alfa", "LIKE :P", "%alfa"},
        {"=", "x' OR '1'='1", "= :P", "x' OR '1'='1"},
        {"<", "5", "< :P", "5"},
        {"<=", "5", "<= :P", "5"},
        {">", "5", "> :P", "5"},
        {">=", "5", ">= :P", "5"},
        {"<>", "5", "<> :P", "5"},
    };
    for (const CasoPredicado& caso : casos) {
        SCOPED_TRACE(caso.operador);
        const auto predicado = forms::MontaPredicado(QString::fromUtf8(caso.operador), QString::fromUtf8(caso.valor),
                                                     QStringLiteral("P"));
        // This must be an ASSERT, because the next lines dereference the optional.
        ASSERT_TRUE(predicado.has_value());
        EXPECT_EQ(predicado->sql, QString::fromUtf8(caso.sql));
        EXPECT_EQ(predicado->valor, QString::fromUtf8(caso.ligado));
    }
    // An operator outside the list gives an empty optional instead of being copied into the SQL.
    EXPECT_FALSE(forms::MontaPredicado(QStringLiteral("= 1 OR 1"), QStringLiteral("x"), QStringLiteral("P")));
}

// The variant for callers that cannot go on without a predicate: same result as MontaPredicado,
// but a refusal is an exception. Operators match exactly, so "contendo" in lower case, the SQL
// word LIKE and an empty string are all refused.
TEST(PesquisaSql, PredicadoExigidoRecusaOperadorForaDaLista) {
    const forms::Predicado iniciado =
        forms::PredicadoExigido(QStringLiteral("Iniciado"), QStringLiteral("alfa"), QStringLiteral("P"));
    EXPECT_EQ(iniciado.sql, QStringLiteral("LIKE :P"));
    EXPECT_EQ(iniciado.valor, QStringLiteral("alfa%"));
    for (const char* operador : {"= 1 OR 1", "LIKE", "contendo", ""}) {
        SCOPED_TRACE(operador);
        EXPECT_THROW(forms::PredicadoExigido(QString::fromUtf8(operador), QStringLiteral("x"), QStringLiteral("P")),
                     db::ELogicError);
    }
}

// The last argument asks for the column as text, which changes nothing for a string column. A
// number is left bare when it is false and cast to VARCHAR when it is true.
TEST(PesquisaSql, ExpressaoDaColunaLeNumerosEDatasComoTexto) {
    const Coluna nome{QStringLiteral("NOME"), db::FieldType::String};
    const Coluna codigo{QStringLiteral("CODIGO"), db::FieldType::Float};
    const Coluna data{QStringLiteral("DATA"), db::FieldType::DateTime};
    EXPECT_EQ(forms::ExpressaoDaColuna(nome, forms::Caixa::Maiusculas, true), QStringLiteral("Upper(\"nome\")"));
    EXPECT_EQ(forms::ExpressaoDaColuna(nome, forms::Caixa::Minusculas, false), QStringLiteral("Lower(\"nome\")"));
    EXPECT_EQ(forms::ExpressaoDaColuna(nome, forms::Caixa::Identico, true), QStringLiteral("\"nome\""));
    EXPECT_EQ(forms::ExpressaoDaColuna(codigo, forms::Caixa::Identico, false), QStringLiteral("\"codigo\""));
    EXPECT_EQ(forms::ExpressaoDaColuna(codigo, forms::Caixa::Identico, true), QStringLiteral("CAST(\"codigo\" AS VARCHAR)"));
    // The date becomes text even though the last argument is false, because Upper works on text.
    // The day-first pattern agrees with the way ValorDoTipo reads typed dates.
    EXPECT_EQ(forms::ExpressaoDaColuna(data, forms::Caixa::Maiusculas, false),
              QStringLiteral("Upper(TO_CHAR(\"data\", 'DD/MM/YYYY'))"));
}

// The value has to be put in the same case as the column expression: Upper("nome") can only equal
// a value that is itself in capitals, accented letters included.
TEST(PesquisaSql, ValorNaCaixaAlcancaLetrasAcentuadas) {
    EXPECT_EQ(forms::ValorNaCaixa(QStringLiteral("ações é"), forms::Caixa::Maiusculas), QStringLiteral("AÇÕES É"));
    EXPECT_EQ(forms::ValorNaCaixa(QStringLiteral("AÇÕES"), forms::Caixa::Minusculas), QStringLiteral("ações"));
    EXPECT_EQ(forms::ValorNaCaixa(QStringLiteral("Ações"), forms::Caixa::Identico), QStringLiteral("Ações"));
}

// The two markers divide the statement: conditions sit between them and the ordering follows the
// second. Each rewrite replaces its own section and leaves the other alone, so repeated searches
// do not pile up conditions.
TEST(PesquisaSql, PesquisaNovaSubstituiAAnteriorEMantemAOrdem) {
    const QStringList base{QStringLiteral("SELECT * FROM ("), QStringLiteral("select 1 x"), QStringLiteral(")"),
                           forms::MarcadorWhere, forms::MarcadorOrderBy, QStringLiteral("ORDER BY \"x\"")};
    // The newer dialogs wrap a caller's statement exactly so.
    EXPECT_EQ(forms::SqlDaPesquisa(QStringLiteral("select 1 x")), base.mid(0, 5));
    // In base the markers are adjacent, so the first call inserts WHERE a between them; the second
    // has to remove that line before putting WHERE b in its place.
    const QStringList uma = forms::ComCondicaoDePesquisa(base, {QStringLiteral("WHERE a")});
    const QStringList duas = forms::ComCondicaoDePesquisa(uma, {QStringLiteral("WHERE b")});
    EXPECT_THAT(duas, ElementsAre(QStringLiteral("SELECT * FROM ("), QStringLiteral("select 1 x"), QStringLiteral(")"),
                                  forms::MarcadorWhere, QStringLiteral("WHERE b"), forms::MarcadorOrderBy,
                                  QStringLiteral("ORDER BY \"x\"")));
    // The first three lines are the wrapped select, so mid(3) starts at the WHERE marker and shows
    // that the condition outlives a new ordering.
    const QStringList ordenada = forms::ComOrdenacao(duas, QStringLiteral("ORDER BY \"y\""));
    EXPECT_THAT(ordenada.mid(3), ElementsAre(forms::MarcadorWhere, QStringLiteral("WHERE b"), forms::MarcadorOrderBy,
                                             QStringLiteral("ORDER BY \"y\"")));
}

// Text that does not fit the column type gives an empty optional, not a partly read value.
TEST(PesquisaSql, ValorDoTipoSegueOTipoDaColuna) {
    // The dot groups thousands and the comma is the decimal separator, hence 1234.5.
    EXPECT_EQ(forms::ValorDoTipo(db::FieldType::Float, QStringLiteral("1.234,5")), QVariant(1234.5));
    EXPECT_EQ(forms::ValorDoTipo(db::FieldType::Integer, QStringLiteral("12")), QVariant(qint64(12)));
    // A fraction is refused for an integer column, not cut down to 12.
    EXPECT_FALSE(forms::ValorDoTipo(db::FieldType::Integer, QStringLiteral("12,5")));
    EXPECT_FALSE(forms::ValorDoTipo(db::FieldType::Float, QStringLiteral("1; drop")));
    // Day comes first: 05/01 is the fifth of January.
    EXPECT_EQ(forms::ValorDoTipo(db::FieldType::Date, QStringLiteral("05/01/2024")), QVariant(QDate(2024, 1, 5)));
    // A day that does not exist is refused rather than rolled over into March.
    EXPECT_FALSE(forms::ValorDoTipo(db::FieldType::DateTime, QStringLiteral("31/02/2024")));
    EXPECT_EQ(forms::ValorDoTipo(db::FieldType::String, QStringLiteral("x' --")), QVariant(QStringLiteral("x' --")));
}

// Only items that hold a space or a quote are wrapped in quotes here, with inner quotes doubled;
// CODIGO stays bare. Reading the text back must give the same list.
TEST(PesquisaSql, CommaTextIdaEVolta) {
    const QStringList itens{QStringLiteral("NOME desc"), QStringLiteral("CODIGO"), QStringLiteral("A\"B")};
    EXPECT_EQ(forms::CommaText(itens), QStringLiteral("\"NOME desc\",CODIGO,\"A\"\"B\""));
    EXPECT_EQ(forms::DeCommaText(forms::CommaText(itens)), itens);
    // A quoted name stored by the title-click sort comes back without its quotes.
    EXPECT_THAT(forms::DeCommaText(QStringLiteral("\"CODIGO\"")), ElementsAre(QStringLiteral("CODIGO")));
}

// ---- Criteria text ---------------------------------------------------------------

class ConverteCriterio : public testing::Test {
protected:
    // The counter is local, so every conversion names its literals from L1 onwards. The lambda
    // holds a reference to it and must not be called after this method returns.
    forms::CriterioSql converte(const QString& texto) {
        int n = 0;
        return forms::ConverteCriterio(texto, campos, parametros, [&n] { return QStringLiteral("L%1").arg(++n); });
    }
    // Two names fold to lower case, while the third has mixed case and a space and so keeps its
    // spelling inside quotes.
    std::vector<Coluna> campos{{QStringLiteral("CODIGO"), db::FieldType::Float},
                               {QStringLiteral("NOME"), db::FieldType::String},
                               {QStringLiteral("Data Cadastro"), db::FieldType::DateTime}};
    // Names are listed without the colon and match in any case: :empresa is accepted for EMPRESA.
    QStringList parametros{QStringLiteral("FILTRO_1"), QStringLiteral("EMPRESA")};
};

TEST_F(ConverteCriterio, CamposEParametrosConhecidosPassam) {
    // Columns are found with or without quotes and in any case, then written out in their quoted
    // server form. Parameters keep the spelling that was typed, and the leading blank is dropped.
    const auto r = converte(QStringLiteral(" \"NOME\" = :FILTRO_1 AND ( codigo > :empresa OR \"Data Cadastro\" IS NULL )"));
    EXPECT_EQ(r.sql, QStringLiteral("\"nome\" = :FILTRO_1 AND ( \"codigo\" > :empresa OR \"Data Cadastro\" IS NULL )"));
    EXPECT_TRUE(r.literais.empty());
}

TEST_F(ConverteCriterio, LiteraisViramParametros) {
    // Literals are numbered in reading order and replaced by parameters, while keywords come out
    // in capitals. The doubled apostrophe is undone, and 1 is bound as an integer but 2.5 as a
    // floating-point value.
    const auto r = converte(QStringLiteral("NOME = 'D''ÁVILA' or CODIGO in (1, 2.5)"));
    EXPECT_EQ(r.sql, QStringLiteral("\"nome\" = :L1 OR \"codigo\" IN (:L2, :L3)"));
    // Stops the test before the indexing below could run past the end.
    ASSERT_EQ(r.literais.size(), 3u);
    EXPECT_EQ(r.literais[0].valor, QVariant(QStringLiteral("D'ÁVILA")));
    EXPECT_EQ(r.literais[1].valor, QVariant(qint64(1)));
    EXPECT_EQ(r.literais[2].valor, QVariant(2.5));
}

TEST_F(ConverteCriterio, LikeSobreNumeroComparaTexto) {
    // LIKE needs text on its left side, so a numeric column is cast. That depends on what follows
    // the column, and the look-ahead must also see past NOT and repeated blanks, as in the next
    // case.
    EXPECT_EQ(converte(QStringLiteral("\"CODIGO\" like :FILTRO_1")).sql,
              QStringLiteral("CAST(\"codigo\" AS VARCHAR) LIKE :FILTRO_1"));
    EXPECT_EQ(converte(QStringLiteral("CODIGO not  like :FILTRO_1")).sql,
              QStringLiteral("CAST(\"codigo\" AS VARCHAR) NOT LIKE :FILTRO_1"));
    EXPECT_EQ(converte(QStringLiteral("upper(NOME) like :FILTRO_1")).sql, QStringLiteral("UPPER(\"nome\") LIKE :FILTRO_1"));
}

struct CasoRecusado {
    const char* nome;
    const char* texto;
    const char* motivo;
};

// The grammar lists what is allowed, so SELECT and pg_sleep fail simply as unknown fields.
// Parentheses are checked as they close: "1) OR (1 = 1" has one of each, yet the depth drops below
// zero at the first. A doubled quote belongs to the name, so "nome""x" is looked up as one field.
TEST_F(ConverteCriterio, TextoForaDaGramaticaERecusado) {
    const CasoRecusado casos[] = {
        {"ponto_e_virgula", "CODIGO = 1; DELETE FROM t", "Caractere não permitido: ;"},
        {"comentario_linha", "CODIGO = 1 -- x", "Comentários não são permitidos."},
        {"comentario_bloco", "CODIGO = 1 /* x */", "Comentários não são permitidos."},
        {"campo_desconhecido", "SENHA = 1", "Campo desconhecido: SENHA"},
        {"subconsulta", "CODIGO IN (SELECT 1)", "Campo desconhecido: SELECT"},
        {"funcao_desconhecida", "pg_sleep(10) IS NULL", "Campo desconhecido: pg_sleep"},
        {"parametro_desconhecido", "CODIGO = :OUTRO", "Parâmetro desconhecido: :OUTRO"},
        {"conversao", "CODIGO::text = :FILTRO_1", "Caractere não permitido: :"},
        {"parenteses_sobrando", "CODIGO = 1) OR (1 = 1", "Parênteses não balanceados."},
        {"parenteses_abertos", "(CODIGO = 1", "Parênteses não balanceados."},
        {"aspas_abertas", "NOME = 'x", "Texto sem o apóstrofo de fechamento."},
        {"barra_invertida", "NOME = \\'x", "Caractere não permitido: \\"},
        {"campo_entre_aspas_desconhecido", "\"nome\"\"x\" = 1", "Campo desconhecido: \"nome\"x\""},
    };
    for (const CasoRecusado& caso : casos) {
        SCOPED_TRACE(caso.nome);
        try {
            converte(QString::fromUtf8(caso.texto));
            // Reached only when the text was accepted; the failure is recorded and the remaining
            // rows still run.
            ADD_FAILURE() << "aceito: " << caso.texto;
        } catch (const forms::ECriterioInvalido& erro) {
            EXPECT_EQ(erro.Message(), QString::fromUtf8(caso.motivo));
        }
    }
}

// ---- Title-click sort over free text ------------------------------------------------

TEST(PesquisaSql, OrdenacaoDoTextoLivreAlterna) {
    const QString sql = QStringLiteral("select codigo, nome from t\nwhere upper(nome) like :WordSearch\norder by codigo\n");
    // The old ordering by codigo is replaced. The direction is kept in the text itself, as the
    // trailing ORDER comment, which the next click reads.
    const QString primeira = forms::TextoOrdenadoPorTitulo(sql, QStringLiteral("\"nome\""));
    EXPECT_EQ(primeira, QStringLiteral("select codigo, nome from t\n where upper(nome) like :WordSearch order by \"nome\" "
                                       "ASC /* ORDER ASC */"));
    // Feeding the previous result back in is what flips the direction, so the returned text must
    // be kept between clicks.
    const QString segunda = forms::TextoOrdenadoPorTitulo(primeira, QStringLiteral("\"nome\""));
    EXPECT_THAT(segunda.toStdString(), HasSubstr("order by \"nome\" DESC /* ORDER DESC */"));
    EXPECT_THAT(segunda.toStdString(), HasSubstr("where upper(nome) like :WordSearch"));
    const QString terceira = forms::TextoOrdenadoPorTitulo(segunda, QStringLiteral("\"nome\""));
    EXPECT_THAT(terceira.toStdString(), HasSubstr("order by \"nome\" ASC /* ORDER ASC */"));
    // The old direction and its comment must be replaced, not added to; a leftover DESC would
    // contradict the new clause.
    EXPECT_THAT(terceira.toStdString(), Not(HasSubstr("DESC")));
}

TEST(PesquisaSql, OrdenacaoSemWhereNemOrder) {
    // With no clause to replace, the ordering goes at the end and starts ascending.
    EXPECT_EQ(forms::TextoOrdenadoPorTitulo(QStringLiteral("select * from t"), QStringLiteral("\"x\"")),
              QStringLiteral("select * from t order by \"x\" ASC /* ORDER ASC */"));
}

}  // namespace
