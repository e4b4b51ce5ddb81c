// Queries against the server: bound parameters, values by type, field names,
// derived tables, rewritable statements, master/detail and routines.

#include "DataDb.h"

#include "platform/data/Errors.h"

#include <cstdlib>

namespace {

using QueryTest = DataDb;

// The text carries a quote, colons before digits, both comment marks, a backslash and accents,
// each of which could upset a scan of the SQL or a quoted literal. The statement has its own colon
// inside 'fixo:NAO', which must not become a parameter, hence the count of 2.
TEST_F(QueryTest, HostileTextIsBoundNeverPasted) {
    const QString hostile = QStringLiteral("O'Brien: 10:30; -- drop \\ ação /* x */");
    auto insert = query({"insert into item (codigo, nome, obs) values (:CODIGO, 'fixo:NAO', :OBS)"});
    insert->ParamByName(QStringLiteral("codigo")).SetAsInteger(9);
    insert->ParamByName(QStringLiteral("OBS")).SetAsString(hostile);
    insert->ExecSQL();
    EXPECT_EQ(insert->GetParams().Count(), 2);
    // Read back through tdb with a literal statement, so the check does not lean on the parameter
    // code it is testing.
    EXPECT_EQ(tdb.scalar(QStringLiteral("select obs from item where codigo = 9")).toString(), hostile);
    EXPECT_EQ(tdb.scalar(QStringLiteral("select nome from item where codigo = 9")).toString(), QStringLiteral("fixo:NAO"));

    auto find = query({"select codigo from item where obs = :OBS or nome = :NOME"});
    find->ParamByName(QStringLiteral("OBS")).SetAsString(hostile);
    // Pasted between quotes, this value would close the literal and make the condition true for
    // each row. One row found means it was compared as plain data.
    find->ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x' or '1'='1"));
    find->Open();
    EXPECT_EQ(find->RecordCount(), 1);
    EXPECT_EQ(find->FieldByName(QStringLiteral("CODIGO")).AsInteger(), 9);
}

// Several parameters stand in the select list without a cast, so the server has nothing but the
// type sent with the value to go by. The integer and the double coming back as such show that the
// type travels with the value.
TEST_F(QueryTest, ParametersOfEveryTypeRoundTrip) {
    auto q = query({"select :T::text t, :I i, :F f, :D d, :DT dt, :B b, :X x, :N::integer n,",
                    "       :V::numeric * 2 dobro, :BIG::numeric(20) big"});
    q->ParamByName(QStringLiteral("T")).SetAsString(QStringLiteral("ação"));
    q->ParamByName(QStringLiteral("I")).SetAsInteger(42);
    q->ParamByName(QStringLiteral("F")).SetAsFloat(1234.56);
    q->ParamByName(QStringLiteral("D")).SetAsDate(QDate(2024, 2, 29));
    // This QDateTime is in local time, the default of that constructor. Its clock time must come
    // back as written, without a shift to UTC on a machine in another zone.
    q->ParamByName(QStringLiteral("DT")).SetAsDateTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)));
    q->ParamByName(QStringLiteral("B")).SetAsBoolean(true);
    // The first byte is zero, so the length is given explicitly; without it the array would end up
    // empty.
    q->ParamByName(QStringLiteral("X")).SetAsBytes(QByteArray("\x00\x01\xff", 3));
    // Clear gives the parameter a value, namely NULL. That is not the same as leaving it unset,
    // which makes Open raise ELogicError.
    q->ParamByName(QStringLiteral("N")).Clear();
    q->ParamByName(QStringLiteral("V")).SetAsString(QStringLiteral("21"));
    // This is 2^53 + 1, the first integer a double cannot hold: passed through a double it would
    // become 9007199254740992.
    q->ParamByName(QStringLiteral("BIG")).SetAsInteger(9007199254740993);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("T")).AsString(), QStringLiteral("ação"));
    EXPECT_EQ(q->FieldByName(QStringLiteral("I")).Value(), QVariant(qint64(42)));
    EXPECT_EQ(q->FieldByName(QStringLiteral("F")).Value(), QVariant(1234.56));
    EXPECT_EQ(q->FieldByName(QStringLiteral("D")).AsDate(), QDate(2024, 2, 29));
    EXPECT_EQ(q->FieldByName(QStringLiteral("DT")).AsDateTime().time(), QTime(14, 7, 9));
    EXPECT_TRUE(q->FieldByName(QStringLiteral("B")).AsBoolean());
    EXPECT_EQ(q->FieldByName(QStringLiteral("X")).AsBytes(), QByteArray("\x00\x01\xff", 3));
    EXPECT_TRUE(q->FieldByName(QStringLiteral("N")).IsNull());
    EXPECT_DOUBLE_EQ(q->FieldByName(QStringLiteral("DOBRO")).AsFloat(), 42.0);
    EXPECT_EQ(tdb.scalar(QStringLiteral("select 9007199254740993::numeric(20)::text")).toString(),
              QStringLiteral("9007199254740993"));
}

// The null QString must reach the server as NULL and not as ''. The final count takes in row 2,
// just written, along with the other two rows, whose obs is NULL already.
TEST_F(QueryTest, EmptyTextBindsAsNull) {
    auto update = query({"update item set obs = :OBS where codigo = 2"});
    update->ParamByName(QStringLiteral("OBS")).SetAsString(QString());
    update->ExecSQL();
    EXPECT_FALSE(tdb.scalar(QStringLiteral("select obs from item where codigo = 2")).isValid());
    EXPECT_EQ(tdb.scalar(QStringLiteral("select count(*) from item where obs is null")).toLongLong(), 3);
}

// The reading side of the same rule: an empty text from the server counts as NULL whether it comes
// from a column or from a constant. A single space is a value and keeps its one character, so
// nothing is trimmed before the test for emptiness.
TEST_F(QueryTest, AnEmptyTextReadsAsNull) {
    tdb.exec(QStringLiteral("update item set obs = '' where codigo = 1"));  // written by someone else
    auto q = query({"select obs, '' vazio, ' ' espaco from item where codigo = 1"});
    q->Open();
    EXPECT_TRUE(q->FieldByName(QStringLiteral("OBS")).IsNull());
    EXPECT_TRUE(q->FieldByName(QStringLiteral("VAZIO")).IsNull());
    EXPECT_EQ(q->FieldByName(QStringLiteral("VAZIO")).AsString(), QString());
    EXPECT_EQ(q->FieldByName(QStringLiteral("ESPACO")).AsString(), QStringLiteral(" "));
}

TEST_F(QueryTest, ParameterMistakesAreLogicErrorsNamingTheParameter) {
    // Three colons, one parameter: the scan has to step over quoted literals and block comments.
    auto q = query({"select * from item where codigo = :CODIGO and nome <> ':LITERAL' /* :COMENTARIO */"});
    EXPECT_EQ(q->GetParams().Count(), 1);
    try {
        q->ParamByName(QStringLiteral("COMENTARIO"));
        // FAIL returns from the test and does not throw, so the handler below cannot swallow it.
        FAIL() << "a name inside a comment became a parameter";
    } catch (const db::ELogicError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("COMENTARIO")));
    }
    try {
        q->Open();
        FAIL() << "opened with a parameter never given a value";
    } catch (const db::ELogicError& e) {
        EXPECT_TRUE(e.Message().contains(QStringLiteral("CODIGO")));
    }
    // The refused Open leaves the query usable: giving the value is enough for the next Open to
    // work.
    q->ParamByName(QStringLiteral("codigo")).SetAsInteger(2);
    q->Open();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Vaca"));
}

// Values are kept by name, without regard to case: A, set while the text said :A, still serves :a.
// B drops out with the old text, C comes in new, and the two uses of :a count once, so Count is 2.
// The result is 2 * 2 + 1 = 5.
TEST_F(QueryTest, ParametersKeepTheirValuesWhenTheTextChanges) {
    auto q = query({"select :A::integer + :B::integer soma"});
    q->ParamByName(QStringLiteral("A")).SetAsInteger(2);
    q->ParamByName(QStringLiteral("B")).SetAsInteger(3);
    q->SQL = QStringList{"select :a::integer * :a::integer + :C::integer soma"};
    q->ParamByName(QStringLiteral("C")).SetAsInteger(1);
    EXPECT_EQ(q->GetParams().Count(), 2);
    q->Open();
    EXPECT_EQ(q->Fields(0).AsInteger(), 5);
}

// The three integer widths all arrive as qint64, and numeric and float8 both as a double, so
// callers deal with one type per kind. A char(3) keeps the padding the server adds, hence "z" with
// two spaces.
TEST_F(QueryTest, ResultValuesComeTypedByColumn) {
    auto q = query({"select 1::int2 a, 2::int4 b, 3::int8 c, 1.5::numeric d, 2.5::float8 e, 'x'::text f,",
                    "  'y'::varchar(5) g, 'z'::char(3) h, date '2024-03-05' i, timestamp '2024-03-05 14:07:09' j,",
                    "  true k, '\\x0102ff'::bytea l, null::int4 m, time '10:20:30' n"});
    q->Open();
    // What each column must report: DataType comes from the column and holds even for NULL, as M
    // shows, while the value then is an invalid QVariant.
    struct Expect {
        const char* field;
        db::FieldType type;
        QVariant value;
    };
    const Expect expected[] = {
        {"A", db::FieldType::Integer, qint64(1)},
        {"B", db::FieldType::Integer, qint64(2)},
        {"C", db::FieldType::Integer, qint64(3)},
        {"D", db::FieldType::Float, 1.5},
        {"E", db::FieldType::Float, 2.5},
        {"F", db::FieldType::String, QStringLiteral("x")},
        {"G", db::FieldType::String, QStringLiteral("y")},
        {"H", db::FieldType::String, QStringLiteral("z  ")},
        {"I", db::FieldType::Date, QDate(2024, 3, 5)},
        {"J", db::FieldType::DateTime, QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9), Qt::UTC)},
        {"K", db::FieldType::Boolean, true},
        {"L", db::FieldType::Blob, QByteArray("\x01\x02\xff", 3)},
        {"M", db::FieldType::Integer, QVariant()},
        {"N", db::FieldType::Time, QTime(10, 20, 30)},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.field);
        const db::Field& field = q->FieldByName(QString::fromUtf8(e.field));
        EXPECT_EQ(field.DataType(), e.type);
        EXPECT_EQ(field.Value(), e.value);
    }
    // The size comes from the declared length of varchar(5), not from the one character the value
    // holds.
    EXPECT_EQ(q->FieldByName(QStringLiteral("G")).Size(), 5);
    // Reading a NULL as a number gives 0, so only IsNull or Value can tell NULL from zero.
    EXPECT_EQ(q->FieldByName(QStringLiteral("M")).AsInteger(), 0);
    // No DisplayFormat is set on the field, so this is the default display form, day first and
    // with seconds.
    EXPECT_EQ(q->FieldByName(QStringLiteral("J")).DisplayText(), QStringLiteral("05/03/2024 14:07:09"));
}

// RowValue reads any row by its zero-based number without moving the current record. Sixty rows
// mix NULLs and values in the same columns, so a value taken from the wrong row or column shows up
// as a mismatch.
TEST_F(QueryTest, EveryValueOfAWideResultReadsAsItsColumnHoldsIt) {
    // Row n of 60: a numeric that is NULL every third row, an empty text every fourth
    // (read as NULL, as the plant's server never stores one), accented text, a code past
    // eight characters, a numeric beyond a double's digits and a float8 with an exponent.
    auto q = query({"select g::int4 n, case when g % 3 = 0 then null else (g * 12.34 - 300)::numeric(15,2) end valor,",
                    "  case when g % 4 = 0 then '' else 'CARGA ' || g end obs, 'S' || chr(195) || 'O ' || g cidade,",
                    "  'HRT 4B51-' || lpad(g::text, 4, '0') placa, (g::numeric / 7)::numeric(30,20) razao,",
                    "  (g * 1e300)::float8 grande, null::date nada",
                    "  from generate_series(1, 60) g order by g"});
    q->Open();
    ASSERT_EQ(q->RecordCount(), 60);
    const int valor = q->FieldByName(QStringLiteral("VALOR")).Index();
    const int obs = q->FieldByName(QStringLiteral("OBS")).Index();
    for (int row = 0; row < q->RecordCount(); ++row) {
        SCOPED_TRACE(row);
        const int n = row + 1;
        // Works the expected value out in integer cents, so no error builds up from 12.34: for n =
        // 1 it is (1234 - 30000) / 100, written as -287.66. Reading that text with strtod gives
        // the double nearest the decimal the server sends, which allows an exact comparison below.
        const QByteArray valorText = QByteArray::number((n * 1234 - 30000) / 100.0, 'f', 2);
        EXPECT_EQ(q->RowValue(row, 0), QVariant(qint64(n)));
        if (n % 3 == 0) {
            EXPECT_FALSE(q->RowValue(row, valor).isValid());
        } else {
            EXPECT_EQ(q->RowValue(row, valor).typeId(), QMetaType::Double);
            EXPECT_EQ(q->RowValue(row, valor).toDouble(), std::strtod(valorText.constData(), nullptr));
        }
        if (n % 4 == 0) {
            EXPECT_FALSE(q->RowValue(row, obs).isValid());
        } else {
            EXPECT_EQ(q->RowValue(row, obs), QVariant(QStringLiteral("CARGA %1").arg(n)));
        }
        EXPECT_EQ(q->RowValue(row, 3), QVariant(QStringLiteral("S\u00c3O %1").arg(n)));
        EXPECT_EQ(q->RowValue(row, 4), QVariant(QStringLiteral("HRT 4B51-%1").arg(n, 4, 10, QLatin1Char('0'))));
        // The server rounds the quotient to twenty places before it becomes a double, so its last
        // bits may differ from n / 7.0. The tolerance grows with n as the value does: at n = 60 it
        // is 6e-14.
        EXPECT_NEAR(q->RowValue(row, 5).toDouble(), n / 7.0, 1e-15 * n);
        // The expected value is read from text such as 7e300, because multiplying n by 1e300 in
        // doubles could round differently in the last bit.
        EXPECT_EQ(q->RowValue(row, 6).toDouble(), std::strtod((QByteArray::number(n) + "e300").constData(), nullptr));
        EXPECT_FALSE(q->RowValue(row, 7).isValid());
    }
    // A row the dataset changed reads as changed; its neighbours still read from the result.
    q->SetRecNo(2);
    q->Edit();
    q->FieldByName(QStringLiteral("OBS")).SetAsString(QStringLiteral("AÇOUGUE"));
    // The edit shows through RowValue before Post, while it is still pending.
    EXPECT_EQ(q->RowValue(1, obs), QVariant(QStringLiteral("AÇOUGUE")));
    q->Post();
    EXPECT_EQ(q->RowValue(1, obs), QVariant(QStringLiteral("AÇOUGUE")));
    EXPECT_EQ(q->RowValue(0, obs), QVariant(QStringLiteral("CARGA 1")));
    EXPECT_EQ(q->RowValue(2, obs), QVariant(QStringLiteral("CARGA 3")));
    // A row or column just past the end gives an invalid value and no exception, and so does any
    // cell once the query is closed.
    EXPECT_FALSE(q->RowValue(60, 0).isValid());
    EXPECT_FALSE(q->RowValue(0, q->FieldCount()).isValid());
    q->Close();
    EXPECT_FALSE(q->RowValue(0, 0).isValid());
    // Reopened on another statement, the columns read as the new result types them.
    q->SQL = QStringList{"select 'x' || g n, g * 0.5 metade from generate_series(1, 3) g order by g"};
    q->Open();
    // Column 0 was an integer in the first statement and is text in this one, so a column type
    // remembered from the earlier result would misread it.
    EXPECT_EQ(q->RowValue(2, 0), QVariant(QStringLiteral("x3")));
    EXPECT_EQ(q->RowValue(2, 1), QVariant(1.5));
    // Refresh leaves the query open with the same columns, so rows can be read straight after it.
    q->Refresh();
    EXPECT_EQ(q->RowValue(0, 0), QVariant(QStringLiteral("x1")));
    EXPECT_EQ(q->RowValue(0, 1), QVariant(0.5));
}

TEST_F(QueryTest, FieldNamesAsThePlantsServerGivesThem) {
    // PostgreSQL folds unquoted names to lower case. A name with no capitals is therefore shown in
    // upper case, codigo and ação alike, while one with mixed case keeps its spelling. The second
    // x would clash with the first and becomes X_1.
    auto q = query({"select 1 as codigo, 2 as \"Valor Total\", 3 as \"ação\", 4 as \"MixedCase\", 5 as x, 6 as x"});
    q->Open();
    QStringList names;
    for (int i = 0; i < q->FieldCount(); ++i) names << q->Fields(i).FieldName();
    EXPECT_EQ(names, (QStringList{"CODIGO", "Valor Total", "AÇÃO", "MixedCase", "X", "X_1"}));
    // Lookup ignores case for each kind of name, accented letters included, and the renamed
    // duplicate is found under its new name.
    EXPECT_EQ(q->FieldByName(QStringLiteral("Codigo")).AsInteger(), 1);
    EXPECT_EQ(q->FieldByName(QStringLiteral("valor total")).AsInteger(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("Ação")).AsInteger(), 3);
    EXPECT_EQ(q->FieldByName(QStringLiteral("mixedcase")).AsInteger(), 4);
    EXPECT_EQ(q->FieldByName(QStringLiteral("x_1")).AsInteger(), 6);
}

TEST_F(QueryTest, ServerNameIsTheColumnsNameAsTheServerGaveIt) {
    struct Case {
        const char* field;
        const char* serverName;
    };
    // The columns "NOME" and nome differ on the server but give the same field name, so the second
    // becomes NOME_1. ServerName keeps the two apart, which matters to code that has to name the
    // column in SQL of its own.
    auto q = query({"select codigo, nome as \"NOME\", valor as \"Valor\", 4 as \"ação\", nome from item"});
    q->AddCalcField(QStringLiteral("Total"), db::FieldType::Float);
    q->Open();
    const Case cases[] = {
        {"CODIGO", "codigo"},  // unquoted: lower case on this server
        {"NOME", "NOME"},      // a quoted upper-case alias
        {"Valor", "Valor"},
        {"AÇÃO", "ação"},
        {"NOME_1", "nome"},    // repeated: the field is renamed, the column is not
        {"Total", "Total"},    // calculated: no column behind it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        EXPECT_EQ(q->FieldByName(QString::fromUtf8(c.field)).ServerName(), QString::fromUtf8(c.serverName));
    }

    // A field kept across reopening follows the new statement's column.
    db::Field& nome = q->FieldByName(QStringLiteral("NOME"));
    q->Close();
    q->SQL = QStringList{"select nome from item"};
    q->Open();
    // Compares addresses: the reference taken before Close must still be the live field after the
    // statement was replaced, since callers hold on to such references.
    EXPECT_EQ(&q->FieldByName(QStringLiteral("NOME")), &nome);
    EXPECT_EQ(nome.ServerName(), QStringLiteral("nome"));
}

TEST_F(QueryTest, FieldsDeclaredBeforeOpenKeepTheirSettings) {
    auto q = query({"select codigo, valor from item order by codigo"});
    // Creates the field before any result exists, so settings can be made on it; Open then matches
    // it to the column by name, ignoring case, and fills in the type. Until then it reads as NULL.
    db::Field& valor = q->DeclareField(QStringLiteral("Valor"));
    valor.DisplayFormat = QStringLiteral("#,##0.00");
    valor.DisplayLabel = QStringLiteral("Valor (R$)");
    EXPECT_TRUE(valor.IsNull());
    q->Open();
    EXPECT_EQ(&q->FieldByName(QStringLiteral("VALOR")), &valor);
    EXPECT_EQ(valor.DataType(), db::FieldType::Float);
    EXPECT_EQ(valor.DisplayText(), QStringLiteral("10,50"));
    q->Close();
    q->Open();  // reopening keeps the same field and its settings
    EXPECT_EQ(q->FieldByName(QStringLiteral("VALOR")).DisplayText(), QStringLiteral("10,50"));

    auto typo = query({"select codigo from item"});
    // No column is called CODIGOS. Open must fail and leave the query closed, so that a misspelt
    // declaration does not pass for a field that is NULL on each row.
    typo->DeclareField(QStringLiteral("CODIGOS"));
    EXPECT_THROW(typo->Open(), db::ELogicError);
    EXPECT_FALSE(typo->Active());
}

TEST_F(QueryTest, DerivedTableWithoutAliasRuns) {
    // The subquery has no alias, and the marker comments sit between it and the ORDER BY. The
    // statement must run as written. Codes 1 and 2 pass the limit of 3, and the descending order
    // puts Vaca, code 2, first.
    auto q = query({"SELECT * FROM (select codigo, nome from item where codigo < :LIMITE)", "/* Clausula WHERE */",
                    "/* Clausula ORDER BY */", "ORDER BY CODIGO DESC"});
    q->ParamByName(QStringLiteral("LIMITE")).SetAsInteger(3);
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Vaca"));
}

TEST_F(QueryTest, FiltersAndSortingReplaceOnlyTheLinesAfterTheirMarkers) {
    // Each marker line owns the lines below it, up to the next marker or the end of the text. The
    // query starts with WHERE 1 = 0, which returns no rows, so a condition left behind would show
    // at once in the record counts.
    auto q = query({"SELECT CODIGO, NOME FROM item", "/* Clausula WHERE */", "WHERE 1 = 0", "/* Clausula ORDER BY */",
                    "ORDER BY CODIGO"});
    q->SetWhereClause({"WHERE NOME LIKE :NOME"});
    q->SetOrderByClause({"ORDER BY CODIGO DESC"});
    EXPECT_EQ(q->SQL, (QStringList{"SELECT CODIGO, NOME FROM item", "/* Clausula WHERE */", "WHERE NOME LIKE :NOME",
                                   "/* Clausula ORDER BY */", "ORDER BY CODIGO DESC"}));
    EXPECT_EQ(q->WhereClause(), QStringList{"WHERE NOME LIKE :NOME"});
    q->ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("%a%"));
    // Vaca and Novilha contain an a and Boi does not, which gives two rows; in descending order
    // Novilha, code 3, comes first.
    q->Open();
    EXPECT_EQ(q->RecordCount(), 2);
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Novilha"));
    q->Close();
    // An empty list takes the condition out but leaves the marker in place. The parameter NOME
    // goes with it, and all three items come back.
    q->SetWhereClause({});
    q->Open();
    EXPECT_EQ(q->RecordCount(), 3);

    // Without markers there is no telling where a clause belongs, so both setters raise an error
    // and do not append to the text.
    auto plain = query({"select 1"});
    EXPECT_THROW(plain->SetWhereClause({"where 1 = 1"}), db::ELogicError);
    EXPECT_THROW(plain->SetOrderByClause({"order by 1"}), db::ELogicError);
}

TEST_F(QueryTest, AValueTheColumnCannotTakeRaisesTheServersError) {
    auto q = query({"insert into item (codigo, nome) values (:CODIGO, :NOME)"});
    // The wrong type is left for the server to refuse: 22P02 is PostgreSQL's code for text that
    // cannot be read as the target type.
    q->ParamByName(QStringLiteral("CODIGO")).SetAsString(QStringLiteral("abc"));
    q->ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("x"));
    try {
        q->ExecSQL();
        FAIL() << "text accepted as a number";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("22P02"));
        EXPECT_TRUE(e.Message().contains(QStringLiteral("abc")));
        // The statement in the error is the one sent, where :CODIGO has become the positional $1.
        EXPECT_TRUE(e.Statement().contains(QStringLiteral("$1")));
        EXPECT_STREQ(e.what(), e.Message().toUtf8().constData());
    }
    // Runs the same query again after its failure. A transaction left aborted would answer 25P02
    // here, so getting 22001, the code for a text too long for its column, also shows that the
    // session recovered.
    q->ParamByName(QStringLiteral("CODIGO")).SetAsInteger(5);
    q->ParamByName(QStringLiteral("NOME")).SetAsString(QStringLiteral("um nome longo demais para a coluna"));
    try {
        q->ExecSQL();
        FAIL() << "a value too long was stored";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.SqlState(), QStringLiteral("22001"));
    }
    EXPECT_THROW(query({"select * from nao_existe"})->Open(), db::EDatabaseError);
    EXPECT_THROW(query({"delete from item where codigo = 1"})->Open(), db::ELogicError);  // Open of a command
}

TEST_F(QueryTest, DetailFollowsTheMastersCurrentRow) {
    tdb.exec(QStringLiteral("create table public.item_lote (codigo numeric(10), lote numeric(5));"
                            "grant select on public.item_lote to orbex_user;"
                            "insert into public.item_lote values (1, 10), (1, 11), (2, 20);"));
    auto master = query({"select codigo from item order by codigo"});
    // The source points to the master and the detail points to the source. Declared in this order,
    // they are destroyed in reverse, so none of them outlives what it points to.
    db::DataSource source(master.get());
    auto detail = query({"select lote from item_lote where codigo = :CODIGO order by lote"});
    detail->MasterSource = &source;
    // Walks the detail from its first row on each call, so the result does not depend on where the
    // previous walk stopped. It does not open or refresh anything: new rows can only come from the
    // master's move.
    const auto lotes = [&detail] {
        QList<qint64> list;
        for (detail->First(); !detail->Eof(); detail->Next()) list << detail->Fields(0).AsInteger();
        return list;
    };
    master->Open();
    // CODIGO is not set by hand; its value comes from the field of that name in the master's
    // current row.
    detail->Open();
    EXPECT_EQ(lotes(), (QList<qint64>{10, 11}));
    master->Next();
    EXPECT_EQ(lotes(), (QList<qint64>{20}));
    master->Next();
    // Item 3 has no lots, so the detail has no rows, but it stays open.
    EXPECT_TRUE(detail->IsEmpty());
    master->Close();
    // The detail closes and opens along with its master, and after the reopening it stands on the
    // lots of the first item again.
    EXPECT_FALSE(detail->Active());
    master->Open();
    EXPECT_TRUE(detail->Active());
    EXPECT_EQ(lotes(), (QList<qint64>{10, 11}));
}

TEST_F(QueryTest, RoutinesGetBoundArgumentsAndFillOutputs) {
    tdb.exec(QStringLiteral(
        "create function public.pkg_teste__soma(p_a numeric, p_b numeric) returns numeric"
        "  language sql as $$ select p_a + p_b $$;"
        "create function public.pkg_teste__divide(p_a numeric, p_b integer, out p_quociente numeric, out p_resto numeric)"
        "  language sql as $$ select trunc(p_a / p_b), mod(p_a, p_b) $$;"
        "create procedure public.pkg_teste__grava(p_codigo numeric, inout p_nome varchar)"
        "  language plpgsql as $$ begin update item set nome = p_nome where codigo = p_codigo;"
        "  p_nome := upper(p_nome); end $$;"));

    // The dotted upper-case name has to reach public.pkg_teste__soma: the package and the routine
    // are joined by a double underscore and the whole is put in lower case.
    db::StoredProc soma(*session, QStringLiteral("PUBLIC.PKG_TESTE.SOMA"));
    soma.AddParam(QStringLiteral("P_A")).SetAsFloat(2.25);
    soma.AddParam(QStringLiteral("P_B")).SetAsInteger(3);
    soma.AddParam(QStringLiteral("RESULT"), db::ParamDirection::Result);
    soma.ExecProc();
    EXPECT_DOUBLE_EQ(soma.ParamByName(QStringLiteral("RESULT")).AsFloat(), 5.25);

    db::StoredProc divide(*session, QStringLiteral("public.pkg_teste__divide"));
    // The names A, B, Q and R match none of the function's own parameter names, so arguments and
    // outputs are paired by position. PostgreSQL does not narrow an int8 to integer by itself when
    // it looks for a function, so the call has to bridge that. With 17 and 5 the quotient is 3 and
    // the remainder 2.
    divide.AddParam(QStringLiteral("A")).SetAsInteger(17);
    divide.AddParam(QStringLiteral("B")).SetAsInteger(5);  // an integer argument from an int8 value
    divide.AddParam(QStringLiteral("Q"), db::ParamDirection::Output);
    divide.AddParam(QStringLiteral("R"), db::ParamDirection::Output);
    divide.ExecProc();
    EXPECT_DOUBLE_EQ(divide.ParamByName(QStringLiteral("Q")).AsFloat(), 3);
    EXPECT_DOUBLE_EQ(divide.ParamByName(QStringLiteral("R")).AsFloat(), 2);

    db::StoredProc grava(*session, QStringLiteral("public.pkg_teste__grava"));
    grava.AddParam(QStringLiteral("P_CODIGO")).SetAsInteger(1);
    // An in-out parameter is both sent and overwritten. The procedure stores the name first and
    // upper-cases it afterwards, so the table keeps Touro while the parameter comes back as TOURO.
    grava.AddParam(QStringLiteral("P_NOME"), db::ParamDirection::InputOutput).SetAsString(QStringLiteral("Touro"));
    grava.ExecProc();
    EXPECT_EQ(grava.ParamByName(QStringLiteral("P_NOME")).AsString(), QStringLiteral("TOURO"));
    EXPECT_EQ(tdb.scalar(QStringLiteral("select nome from item where codigo = 1")).toString(), QStringLiteral("Touro"));

    db::StoredProc missing(*session, QStringLiteral("public.pkg_teste__nada"));
    try {
        missing.ExecProc();
        FAIL() << "called a routine that does not exist";
    } catch (const db::EDatabaseError& e) {
        // PostgreSQL's code for a function or procedure it does not know.
        EXPECT_EQ(e.SqlState(), QStringLiteral("42883"));
    }
}

TEST_F(QueryTest, RefreshRecordReadsTheCurrentRowAgain) {
    auto q = query({"select codigo, nome from item order by codigo"});
    db::UpdateSQL upd(*session);
    // The refresh statement selects only nome; its CODIGO parameter takes the value of the current
    // row.
    upd.RefreshSQL = QStringList{"select nome from item where codigo = :CODIGO"};
    q->UpdateObject = &upd;
    q->Open();
    q->Next();
    tdb.exec(QStringLiteral("update item set nome = 'Vaca Mocha' where codigo = 2"));
    // The change was made outside the query, so the row already read keeps its old name until
    // RefreshRecord is called.
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Vaca"));
    q->RefreshRecord();
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Vaca Mocha"));
    EXPECT_EQ(q->RecNo(), 2);
}

}  // namespace

namespace reopening {

// What a field of an opened query is, to compare one reopened with one opened afresh.
struct Shape {
    QString name, serverName;
    db::FieldType type;
    int index, size, scale;
    QVariant value;
    // Compares the members one by one, so a member added to Shape joins the comparison without
    // further work.
    bool operator==(const Shape&) const = default;
};

// Takes the fields in column order. The value is that of the current row, so two queries compare
// equal only if they also stand on matching rows.
QList<Shape> shapes(const db::DataSet& q) {
    QList<Shape> list;
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& f = q.Fields(i);
        list << Shape{f.FieldName(), f.ServerName(), f.DataType(), f.Index(), f.Size(), f.Scale(), f.Value()};
    }
    return list;
}

}  // namespace reopening

TEST_F(QueryTest, AReopenedQueryHasTheColumnsOfItsNewResult) {
    // Each case reopens the first statement's query on the second; the fields must stand
    // as a query opening the second afresh has them, and a field of the same name stays
    // the same object.
    struct Case {
        const char* what;
        const char* second;
    };
    const char* first = "select codigo, nome, valor, obs from item where codigo = 1";
    // Each case changes one aspect of the columns, the first none at all. They select item 2 while
    // the first statement selects item 1, so a value left over from the first result would show as
    // a difference.
    const Case cases[] = {
        {"the same columns", "select codigo, nome, valor, obs from item where codigo = 2"},
        {"a column's type", "select codigo::integer as codigo, nome, valor, obs from item where codigo = 2"},
        {"a text's size", "select codigo, nome::varchar(30) as nome, valor, obs from item where codigo = 2"},
        {"a number's scale", "select codigo, nome, valor::numeric(15,3) as valor, obs from item where codigo = 2"},
        {"a number's precision", "select codigo, nome, valor::numeric(16,2) as valor, obs from item where codigo = 2"},
        {"the server's name only", "select codigo, nome as \"NOME\", valor, obs from item where codigo = 2"},
        {"a column's name", "select codigo, nome as nomes, valor, obs from item where codigo = 2"},
        {"the order", "select nome, codigo, valor, obs from item where codigo = 2"},
        {"a column fewer", "select codigo, nome, valor from item where codigo = 2"},
        {"a column more", "select codigo, nome, valor, obs, data from item where codigo = 2"},
        {"a repeated name", "select codigo, nome, valor, nome as obs, obs from item where codigo = 2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto q = query({QString::fromUtf8(first)});
        q->Open();
        // The first result has one row, so this moves the query to its end and the reopening has
        // to start from there.
        q->Next();
        QList<db::Field*> before;
        for (int i = 0; i < q->FieldCount(); ++i) before << &q->Fields(i);
        q->Close();
        q->SQL = QStringList{QString::fromUtf8(c.second)};
        q->Open();

        auto fresh = query({QString::fromUtf8(c.second)});
        fresh->Open();
        EXPECT_EQ(reopening::shapes(*q), reopening::shapes(*fresh));
        // Reads names from fields of the first opening after the second, so Field objects must
        // stay alive even when their column is gone, as OBS is in the case with a column fewer.
        for (db::Field* field : before) {
            if (db::Field* now = q->FindField(field->FieldName())) {
                EXPECT_EQ(now, field) << field->FieldName().toStdString();
            }
        }
        // Looks each name up again in lower case, because the lookup by name has to follow the new
        // positions: when the order changes, NOME moves from 1 to 0 and CODIGO from 0 to 1.
        for (int i = 0; i < fresh->FieldCount(); ++i) {
            const QString name = fresh->Fields(i).FieldName();
            ASSERT_NE(q->FindField(name.toLower()), nullptr) << name.toStdString();
            EXPECT_EQ(q->FindField(name.toLower())->Index(), i);
        }
    }
}

TEST_F(QueryTest, ReopeningWithNewParametersKeepsFieldsAndReadsTheNewRows) {
    auto q = query({"select codigo, nome, valor, obs from item where codigo = :CODIGO"});
    db::Field& declared = q->DeclareField(QStringLiteral("VALOR"));
    declared.DisplayFormat = QStringLiteral("#,##0.00");
    db::Field& dobro = q->AddCalcField(QStringLiteral("DOBRO"), db::FieldType::Float);
    int calculated = 0;
    // Works through FieldByName for each row it is called on. A NULL valor reads as 0, so DOBRO
    // becomes 0 for Novilha.
    q->OnCalcFields = [&calculated](db::DataSet& ds) {
        ++calculated;
        ds.FieldByName(QStringLiteral("DOBRO")).SetAsFloat(ds.FieldByName(QStringLiteral("VALOR")).AsFloat() * 2);
    };
    int opened = 0;
    q->AfterOpen = [&opened](db::DataSet&) { ++opened; };
    struct Row {
        int codigo;
        const char* nome;  // nullptr: no row
        const char* text;  // the value's display text; "" when NULL
        double dobro;
    };
    // Code 4 matches no item, so an empty result comes between two with rows. The list ends on the
    // code it starts with, so the next round opens twice in a row with the same parameter.
    const Row rows[] = {
        {1, "Boi", "10,50", 21.0}, {2, "Vaca", "20,00", 40.0}, {3, "Novilha", "", 0.0},
        {4, nullptr, "", 0.0},     {1, "Boi", "10,50", 21.0},
    };
    db::Field* codigo = nullptr;
    for (int round = 0; round < 3; ++round) {
        for (const Row& row : rows) {
            SCOPED_TRACE(row.codigo);
            // On the very first pass the query has not been opened yet, so Close must also be
            // harmless on a closed query.
            q->Close();
            q->ParamByName(QStringLiteral("CODIGO")).SetAsInteger(row.codigo);
            q->Open();
            if (!codigo) codigo = &q->FieldByName(QStringLiteral("CODIGO"));
            EXPECT_EQ(&q->FieldByName(QStringLiteral("codigo")), codigo);
            EXPECT_EQ(&q->FieldByName(QStringLiteral("Valor")), &declared);
            EXPECT_EQ(&q->FieldByName(QStringLiteral("dobro")), &dobro);
            // Calculated fields come after the four columns of the result, so DOBRO keeps index 4
            // at each opening, empty results included.
            EXPECT_EQ(dobro.Index(), 4);
            EXPECT_EQ(q->FieldCount(), 5);
            EXPECT_EQ(q->IsEmpty(), row.nome == nullptr);
            EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QString::fromUtf8(row.nome ? row.nome : ""));
            EXPECT_EQ(declared.DisplayText(), QString::fromUtf8(row.text));
            EXPECT_EQ(declared.IsNull(), *row.text == '\0');
            EXPECT_DOUBLE_EQ(dobro.AsFloat(), row.dobro);
        }
    }
    // Three rounds of five rows: AfterOpen runs once per opening, also when no row is found. How
    // often the calculation runs is left open, so only a count above zero is asked for.
    EXPECT_EQ(opened, 15);
    EXPECT_GT(calculated, 0);

    // A field added while closed takes its place on the next opening of the same columns;
    // one declared that the result lacks fails it as on the first opening.
    q->Close();
    db::Field& triplo = q->AddCalcField(QStringLiteral("TRIPLO"), db::FieldType::Float);
    q->Open();
    EXPECT_EQ(q->FieldCount(), 6);
    EXPECT_EQ(&q->FieldByName(QStringLiteral("TRIPLO")), &triplo);
    EXPECT_EQ(triplo.Index(), 5);
    // The parameter still holds 1 from the last row of the table, so the reopened query finds Boi
    // again.
    EXPECT_EQ(q->FieldByName(QStringLiteral("NOME")).AsString(), QStringLiteral("Boi"));
    q->Close();
    q->DeclareField(QStringLiteral("DATA"));
    EXPECT_THROW(q->Open(), db::ELogicError);
    EXPECT_FALSE(q->Active());
}

TEST_F(QueryTest, ADetailFollowsItsMasterThroughManyReopenings) {
    tdb.exec(QStringLiteral("create table public.item_lote (codigo numeric(10), lote numeric(5), peso numeric(9,3));"
                            "grant select on public.item_lote to orbex_user;"
                            "insert into public.item_lote values (1, 10, 1.5), (1, 11, null), (2, 20, 3);"));
    auto master = query({"select codigo from item order by codigo"});
    db::DataSource source(master.get());
    auto detail = query({"select lote, peso from item_lote where codigo = :CODIGO order by lote"});
    detail->MasterSource = &source;
    master->Open();
    detail->Open();
    // Both references are taken once, before the loops, and read through all the openings that
    // follow. They would dangle if a move of the master replaced the detail's fields.
    db::Field& lote = detail->FieldByName(QStringLiteral("LOTE"));
    db::Field& peso = detail->FieldByName(QStringLiteral("PESO"));
    // Indexed by the master's row, so it needs one entry per item. A weight of 1.5 shows as 1,5
    // without filling up its three decimals, and a NULL weight leaves nothing after the colon.
    const QList<QString> expected[] = {{"10:1,5", "11:"}, {"20:3"}, {}};
    for (int round = 0; round < 20; ++round) {
        int m = 0;
        // Going back to the first master row takes the detail from an empty result to one with two
        // rows, the step where state left from the empty one would show.
        for (master->First(); !master->Eof(); master->Next(), ++m) {
            SCOPED_TRACE(QStringLiteral("round %1, master row %2").arg(round).arg(m).toStdString());
            QList<QString> got;
            for (detail->First(); !detail->Eof(); detail->Next()) {
                got << QStringLiteral("%1:%2").arg(lote.AsInteger()).arg(peso.IsNull() ? QString() : peso.DisplayText());
            }
            EXPECT_EQ(got, expected[m]);
            EXPECT_EQ(&detail->FieldByName(QStringLiteral("lote")), &lote);
            // The scale comes from the column type numeric(9,3), so it must also hold on the third
            // item, where there is no row to read.
            EXPECT_EQ(peso.Scale(), 3);
        }
    }
}

TEST_F(QueryTest, IsNullTellsWhatTheValueReads) {
    // Each column as the value reads it: NULL, an empty text (NULL too), dates the
    // server writes that are no date, and values of every kind.
    auto q = query({"select null::text a, ''::text b, ' '::text c, null::integer d, 0::integer e,",
                    "  null::numeric(9,2) f, 0::numeric(9,2) g, null::boolean h, false i, null::bytea j,",
                    "  ''::bytea k, null::date l, 'infinity'::date m, '2024-02-29'::date n,",
                    "  null::timestamp o, '-infinity'::timestamp p, '2024-02-29 10:00'::timestamp q,",
                    "  null::time r, '00:00'::time s, null::timestamptz t, 'infinity'::timestamptz u,",
                    "  'x'::varchar(5) v"});
    q->Open();
    for (int i = 0; i < q->FieldCount(); ++i) {
        const db::Field& f = q->Fields(i);
        SCOPED_TRACE(f.FieldName().toStdString());
        // IsNull may not take a road of its own: for each column it has to agree with whether
        // Value gives anything.
        EXPECT_EQ(f.IsNull(), !f.Value().isValid());
    }
    const char* nulls[] = {"A", "B", "D", "F", "H", "J", "L", "O", "R", "T"};
    for (const char* name : nulls) EXPECT_TRUE(q->FieldByName(QString::fromUtf8(name)).IsNull()) << name;
    // K is an empty bytea and counts as a value, while B, an empty text, counts as NULL. The
    // infinite dates and timestamps M, P and U are in neither list; for them only the agreement
    // checked above is required.
    const char* values[] = {"C", "E", "G", "I", "K", "N", "Q", "S", "V"};
    for (const char* name : values) EXPECT_FALSE(q->FieldByName(QString::fromUtf8(name)).IsNull()) << name;

    // Out of the rows and closed: nothing to read.
    db::Field& v = q->FieldByName(QStringLiteral("V"));
    q->Next();
    EXPECT_FALSE(v.IsNull());  // still on the only row
    // The reference v stays usable after Close, but the field then reads as NULL, as does a field
    // of an open query without rows.
    q->Close();
    EXPECT_TRUE(v.IsNull());
    auto empty = query({"select nome from item where codigo = -1"});
    empty->Open();
    EXPECT_TRUE(empty->Fields(0).IsNull());
}

TEST_F(QueryTest, ARowsNullsAndEmptyValuesReadAsTheFieldsReadThem) {
    // Every kind NULL on the first row and empty or zero on the second, read through
    // RowValue as a grid reads them: NULL invalid, an empty bytea an empty value.
    auto q = query({"select null::integer a, null::numeric(9,2) b, null::float8 c, null::boolean d, null::date e,",
                    "  null::time f, null::timestamp g, null::timestamptz h, null::bytea i, null::text j",
                    "union all select 0, 0, 0, false, date '2024-02-29', time '00:00', timestamp '2024-02-29 00:00',",
                    "  timestamptz '2024-02-29 00:00+00', ''::bytea, ''"});
    q->Open();
    ASSERT_EQ(q->RecordCount(), 2);
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        // The same cell is read in two ways, through RowValue by row number and through the field
        // on the current row; on the first row both must say NULL.
        EXPECT_FALSE(q->RowValue(0, i).isValid());
        EXPECT_TRUE(q->Fields(i).IsNull());
    }
    q->Next();
    // The last entry is UnknownType because the second row's text is empty and so reads as NULL;
    // the empty bytea before it keeps its type. Both kinds of timestamp arrive as QDateTime.
    const int types[] = {QMetaType::LongLong, QMetaType::Double,    QMetaType::Double,    QMetaType::Bool,       QMetaType::QDate,
                         QMetaType::QTime,    QMetaType::QDateTime, QMetaType::QDateTime, QMetaType::QByteArray, QMetaType::UnknownType};
    for (int i = 0; i < q->FieldCount(); ++i) {
        SCOPED_TRACE(q->Fields(i).FieldName().toStdString());
        const QVariant value = q->RowValue(1, i);
        EXPECT_EQ(value.typeId(), types[i]);
        EXPECT_EQ(value, q->Fields(i).Value());
        EXPECT_EQ(q->Fields(i).IsNull(), !value.isValid());
    }
    EXPECT_TRUE(q->RowValue(1, 8).toByteArray().isEmpty());
}

TEST_F(QueryTest, FieldsAreFoundByNameInAnyCase) {
    // A calculated field may have a name longer than the server lets a column have.
    const QString longName = QStringLiteral("Nome_") + QString(70, u'x');
    auto q = query({"select 1 as codigo, 2 as \"Valor_Total2\", 3 as \"ação\", 5 as \"\u212Aelvin\""});
    q->AddCalcField(longName, db::FieldType::Integer);
    q->OnCalcFields = [&longName](db::DataSet& ds) { ds.FieldByName(longName).SetAsInteger(4); };
    q->Open();
    struct Case {
        QString name;
        int value;  // 0: not found
    };
    // The misses lie close to real names: one letter short, a space too many, an empty name, and
    // the long name with one more x. They rule out matching by prefix, trimming or comparing a
    // cut-off name.
    const Case cases[] = {
        {QStringLiteral("CODIGO"), 1},       {QStringLiteral("codigo"), 1},          {QStringLiteral("CoDiGo"), 1},
        {QStringLiteral("VALOR_TOTAL2"), 2}, {QStringLiteral("valor_total2"), 2},    {QStringLiteral("AÇÃO"), 3},
        {QStringLiteral("Ação"), 3},         {longName.toUpper(), 4},                {longName.toLower(), 4},
        {QStringLiteral("kelvin"), 5},       {QStringLiteral("\u212AELVIN"), 5},     {QStringLiteral("CODIG"), 0},
        {QStringLiteral("CODIGO "), 0},      {QString(), 0},                          {longName + u'x', 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        db::Field* field = q->FindField(c.name);
        // The two lookups differ only on a miss: FindField returns nullptr, FieldByName raises
        // ELogicError.
        if (c.value == 0) {
            EXPECT_EQ(field, nullptr);
            EXPECT_THROW(q->FieldByName(c.name), db::ELogicError);
        } else {
            ASSERT_NE(field, nullptr);
            EXPECT_EQ(field->AsInteger(), c.value);
            EXPECT_EQ(&q->FieldByName(c.name), field);
        }
    }
}

TEST_F(QueryTest, AStatementOfNothingButBlanksIsRefusedEachTime) {
    auto q = query({});
    // Blank texts come both before and after good ones, and the second round starts with a blank
    // text right after a good statement. A query that kept its last good statement would run that
    // instead of refusing.
    const QStringList texts[] = {{}, {""}, {"  ", "\t"}, {"select 1 as um"}, {" ", ""}, {"", "select 2 as um", ""}};
    for (int round = 0; round < 2; ++round) {
        for (const QStringList& text : texts) {
            SCOPED_TRACE(text.join(u'|').toStdString());
            q->Close();
            q->SQL = text;
            // Blank means nothing but white space over all lines together, so an empty line before
            // or after a real statement does no harm.
            if (text.join(QString()).trimmed().isEmpty()) {
                EXPECT_THROW(q->Open(), db::ELogicError);
                EXPECT_THROW(q->ExecSQL(), db::ELogicError);
                EXPECT_FALSE(q->Active());
            } else {
                q->Open();
                // The size of the list tells which statement ran: the one-line text selects 1, the
                // three-line text selects 2.
                EXPECT_EQ(q->FieldByName(QStringLiteral("UM")).AsInteger(), text.size() == 1 ? 1 : 2);
            }
        }
    }
}
