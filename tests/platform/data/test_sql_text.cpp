// How statement text reaches the server: ":name" parameters become $n only where
// the server would read them as values, and derived tables get the alias that
// PostgreSQL requires.

#include "platform/data/PgValues.h"
#include "platform/data/SqlText.h"

#include "tests/support/QtPrint.h"

#include <gtest/gtest.h>

namespace {

struct RewriteCase {
    const char* name;
    const char* sql;
    const char* sent;
    QStringList params;
};

void PrintTo(const RewriteCase& c, std::ostream* out) { *out << c.name; }

class SqlRewrite : public ::testing::TestWithParam<RewriteCase> {};

TEST_P(SqlRewrite, SendsPositionalParametersAndAliases) {
    const RewriteCase& c = GetParam();
    const db::detail::PreparedSql prepared = db::detail::rewriteSql(QString::fromUtf8(c.sql));
    EXPECT_EQ(QString::fromUtf8(prepared.text), QString::fromUtf8(c.sent));
    EXPECT_EQ(prepared.paramNames, c.params);
}

INSTANTIATE_TEST_SUITE_P(
    Parameters, SqlRewrite,
    ::testing::Values(
        RewriteCase{"same_name_any_case_is_one_parameter", "select * from t where a = :codigo or b = :CODIGO",
                    "select * from t where a = $1 or b = $1", {"codigo"}},
        RewriteCase{"numbered_names", "select :1, :2, :1 from dual", "select $1, $2, $1 from dual", {"1", "2"}},
        RewriteCase{"literal_with_colon_and_doubled_quote", "select 'it''s :not', 'x:y' || :a from t",
                    "select 'it''s :not', 'x:y' || $1 from t", {"a"}},
        RewriteCase{"escape_string_with_backslash_quote", "select E'a\\':no', :b", "select E'a\\':no', $1", {"b"}},
        RewriteCase{"cast_is_not_a_parameter", "select x::numeric, :c::integer from t",
                    "select x::numeric, $1::integer from t", {"c"}},
        RewriteCase{"assignment_is_not_a_parameter", "v := :d", "v := $1", {"d"}},
        RewriteCase{"quoted_name_with_colon", "select \"col:x\" from t where a = :e",
                    "select \"col:x\" from t where a = $1", {"e"}},
        RewriteCase{"line_comment", "select 1 -- :no\n, :f", "select 1 -- :no\n, $1", {"f"}},
        RewriteCase{"nested_block_comment", "select /* :x /* :y */ :z */ :g", "select /* :x /* :y */ :z */ $1", {"g"}},
        RewriteCase{"dollar_quoted_body", "select $q$ :h $q$, :i", "select $q$ :h $q$, $1", {"i"}},
        RewriteCase{"accented_name", "select :AÇÃO, :ação", "select $1, $1", {"AÇÃO"}},
        RewriteCase{"oracle_letters_in_names", "select :P#1, :V$X", "select $1, $2", {"P#1", "V$X"}},
        RewriteCase{"quoted_name_of_an_alias", "update t set a = :\"Data Abate\" where k = :\"OLD_Nº OC\" or j = :\"data abate\"",
                    "update t set a = $1 where k = $2 or j = $1", {"Data Abate", "OLD_Nº OC"}},
        RewriteCase{"quote_after_colon_unclosed", "select ':\"x' || :a", "select ':\"x' || $1", {"a"}}),
    [](const auto& tc) { return std::string(tc.param.name); });

INSTANTIATE_TEST_SUITE_P(
    DerivedTables, SqlRewrite,
    ::testing::Values(
        RewriteCase{"after_from", "select * from (select 1 a)", "select * from (select 1 a) orbex_sq1", {}},
        RewriteCase{"has_alias", "select * from (select 1 a) x", "select * from (select 1 a) x", {}},
        RewriteCase{"has_as_alias", "select * from (select 1 a) as x", "select * from (select 1 a) as x", {}},
        RewriteCase{"quoted_alias", "select * from (select 1 a) \"Q\"", "select * from (select 1 a) \"Q\"", {}},
        RewriteCase{"after_join", "select * from t join (select 1 a) on true",
                    "select * from t join (select 1 a) orbex_sq1 on true", {}},
        RewriteCase{"after_lateral_join", "select * from t left join lateral (select 1 a) on true",
                    "select * from t left join lateral (select 1 a) orbex_sq1 on true", {}},
        RewriteCase{"after_comma", "select * from t, (select 1 a) where 1 = 1",
                    "select * from t, (select 1 a) orbex_sq1 where 1 = 1", {}},
        RewriteCase{"nested_and_before_marker",
                    "SELECT * FROM (select * from (select 1 a))\n/* Clausula WHERE */\nwhere a = :a",
                    "SELECT * FROM (select * from (select 1 a) orbex_sq1) orbex_sq2\n/* Clausula WHERE */\nwhere a = $1",
                    {"a"}},
        RewriteCase{"values_list", "select * from (values (1), (2))", "select * from (values (1), (2)) orbex_sq1", {}},
        RewriteCase{"both_sides_of_union", "select * from (select 1 a) union select * from (select 2 a)",
                    "select * from (select 1 a) orbex_sq1 union select * from (select 2 a) orbex_sq2", {}},
        RewriteCase{"scalar_subquery", "select (select max(a) from t) from dual",
                    "select (select max(a) from t) from dual", {}},
        RewriteCase{"from_inside_function", "select extract(year from (select d from t)) from dual",
                    "select extract(year from (select d from t)) from dual", {}},
        RewriteCase{"in_subquery", "select * from t where a in (select a from u)",
                    "select * from t where a in (select a from u)", {}},
        RewriteCase{"cte", "with x as (select 1) select * from x", "with x as (select 1) select * from x", {}},
        RewriteCase{"function_in_from", "select * from generate_series(1, 3)", "select * from generate_series(1, 3)", {}},
        RewriteCase{"parenthesised_join", "select * from (a join b on a.x = b.x)", "select * from (a join b on a.x = b.x)",
                    {}}),
    [](const auto& tc) { return std::string(tc.param.name); });

TEST(SqlText, CachesPreparedStatementsPerText) {
    const auto first = db::detail::prepareSql(QStringLiteral("select :x from dual"));
    const auto second = db::detail::prepareSql(QStringLiteral("select :x from dual"));
    EXPECT_EQ(first.get(), second.get());
}

TEST(SqlText, FindsMarkerLinesWhateverTheSpacingAndCase) {
    const QStringList lines{"select 1", "  /*Clausula  where*/", "/* clausula ORDER BY */"};
    EXPECT_EQ(db::detail::findMarkerLine(lines, u"/* Clausula WHERE */"), 1);
    EXPECT_EQ(db::detail::findMarkerLine(lines, u"/* Clausula ORDER BY */"), 2);
    EXPECT_EQ(db::detail::findMarkerLine({"select 1"}, u"/* Clausula WHERE */"), -1);
}

// Fields and parameters are found by their folded names: the short road for ASCII
// names gives what the full folding gives, and other names take the full folding.
TEST(SqlText, NameKeyFoldsAsUnicodeFoldingDoes) {
    for (const char* nome : {"CODIGO_EMPRESA", "codigo_empresa", "Valor_Total_1", "", "_", "A", "z9_Z", "ID_A03",
                             "Descrição", "AÇÃO", "ǅ", "straße", "ΣΊΣΥΦΟΣ", "K"}) {
        const QString texto = QString::fromUtf8(nome);
        EXPECT_EQ(db::detail::nameKey(texto), texto.toCaseFolded()) << nome;
    }
}

// Result columns as the plant's server names them: an all lower-case name in upper
// case, any name with a capital letter as it was written.
TEST(SqlText, ColumnNamesInTheServersCase) {
    const struct {
        const char* servidor;
        const char* campo;
    } casos[] = {{"codigo_empresa", "CODIGO_EMPRESA"}, {"x1_y", "X1_Y"}, {"", ""},       {"ID_A03", "ID_A03"},
                 {"vProd_I11", "vProd_I11"},        {"ação", "AÇÃO"}, {"Ação", "Ação"}, {"sequência_1", "SEQUÊNCIA_1"}};
    for (const auto& c : casos)
        EXPECT_EQ(db::detail::columnName(c.servidor), QString::fromUtf8(c.campo)) << c.servidor;
}

}  // namespace
