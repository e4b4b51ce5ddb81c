/*
 * Builds the text of small SELECT, INSERT and DELETE statements, runs each with a query of its own
 * on the shared connection, and turns the first row into a plain value, an image or a parameter
 * list. Table, column and sequence names pass through a small recursive-descent reader that either
 * accepts the whole text or makes the caller throw before a statement runs, while values travel as
 * bound parameters. Two variables of the anonymous namespace outlive the calls: the audit switch,
 * read before a log entry is written, and a replaceable clock, asked before the server's time. The
 * later helpers work on datasets and queries the caller owns, changing their SQL text or walking
 * their rows.
 */
#include "src/frame/U_ORBEX.h"

#include <array>
#include <utility>

#include <QRegularExpression>

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Field.h"
#include "platform/data/Format.h"
#include "platform/data/Params.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/Rotinas.h"

namespace {

// ---- Names that go into SQL text -----------------------------------------------
//
// Table, column and sequence names cannot be bound, so they are checked against a
// small grammar before they reach the text: identifiers (optionally qualified),
// numbers, and calls of a few well-known functions. Quotes, operators, semicolons
// and comments never pass, so nothing but names can be put into a statement.

class OrbexSqlNameReader {
public:
    // The reader moves one cursor forward and a failed rule may leave it mid-text, so each check
    // below builds a fresh reader and drops it afterwards.
    explicit OrbexSqlNameReader(const QString& text) : s_(text) {}

    // ident ('.' ident){0, maxParts-1}
    bool qualifiedName(int maxParts) {
        if (!identifier()) return false;
        // Stops at maxParts without complaining about what follows. With maxParts 2, "A.B.C" is
        // read up to "A.B" and answers true; it is the caller's atEnd() that refuses the remaining
        // ".C".
        for (int part = 1; part < maxParts && peek('.'); ++part) {
            ++pos_;
            if (!identifier()) return false;
        }
        return true;
    }

    // number | name | function '(' ['*' | expression {',' expression}] ')'
    bool expression(int depth = 0) {
        // The outermost expression is depth 0 and each function argument adds one, so calls may
        // nest eight deep. The limit bounds the recursion for a long run of opening parentheses.
        if (depth > 8) return false;
        skipBlanks();
        // A number must be tried first: it leaves the cursor alone when it fails, so the same
        // position can then be read as a name.
        if (number()) return true;
        const int start = pos_;
        if (!qualifiedName(3)) return false;
        skipBlanks();
        if (!peek('(')) return true;
        // Only a name followed by "(" is held against the function list, and the whole qualified
        // name is compared, so "ORBEX.COUNT(1)" is refused although "COUNT(1)" passes.
        if (!allowedFunction(s_.mid(start, pos_ - start).trimmed())) return false;
        ++pos_;
        skipBlanks();
        if (peek('*')) {
            ++pos_;
        } else if (!peek(')')) {
            // For "NVL(PESO,0)" the first pass reads PESO, take(',') moves on, the second pass
            // reads 0, and the closing parenthesis is taken below. An empty argument list skips
            // this loop.
            do {
                skipBlanks();
                if (!expression(depth + 1)) return false;
                skipBlanks();
            } while (take(','));
        }
        skipBlanks();
        return take(')');
    }

    // expression [[AS] alias] {',' ...} | '*'
    bool columnList() {
        skipBlanks();
        // The star must stand alone: "*" is accepted, "*, NOME" fails at atEnd().
        if (take('*')) return atEnd();
        do {
            if (!expression()) return false;
            // An alias is optional and reports nothing. If it cannot be read, the leftover text is
            // neither a comma nor the end, so the list is refused there.
            optionalAlias();
            skipBlanks();
        } while (take(','));
        return atEnd();
    }

    // name [[AS] alias] {',' ...}
    bool tableList() {
        do {
            skipBlanks();
            // Tables take two name parts at most, schema and table, and no function calls, unlike
            // the entries of a column list.
            if (!qualifiedName(2)) return false;
            optionalAlias();
            skipBlanks();
        } while (take(','));
        return atEnd();
    }

    // The rules above accept a valid beginning, so this test is what makes a check cover the whole
    // text: in "NOME; X" the name reads well and the semicolon is caught here.
    bool atEnd() {
        skipBlanks();
        return pos_ == s_.size();
    }

private:
    // Compares against ASCII ranges on purpose of the grammar: a name starting with an accented
    // letter is refused.
    static bool identStart(QChar c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || c == u'_'; }
    static bool identPart(QChar c) { return identStart(c) || c.isDigit() || c == u'$'; }
    static bool plainDigit(QChar c) { return c >= u'0' && c <= u'9'; }

    // The functions the screens use in lookups; no function with side effects.
    static bool allowedFunction(const QString& name) {
        // The array size is part of the type, so adding a function means raising the 17 as well.
        // Comparison ignores case.
        static const std::array<const char*, 17> names{"COUNT", "SUM", "MIN", "MAX", "AVG", "NVL", "COALESCE",
                                                       "UPPER", "LOWER", "TRIM", "LTRIM", "RTRIM", "SUBSTR",
                                                       "ROUND", "TRUNC", "ABS", "LENGTH"};
        for (const char* n : names)
            if (name.compare(QLatin1String(n), Qt::CaseInsensitive) == 0) return true;
        return false;
    }

    bool peek(char c) const { return pos_ < s_.size() && s_.at(pos_) == QLatin1Char(c); }
    // Skips blanks even when the character is not there, whereas peek() looks at the exact cursor
    // position. That is why "A .B" is not read as a qualified name: the dot is only looked for
    // directly after the identifier.
    bool take(char c) {
        skipBlanks();
        if (!peek(c)) return false;
        ++pos_;
        return true;
    }
    // Only spaces and tabs count as blanks; a line break inside a name or list stops the reading
    // and so leads to a refusal.
    void skipBlanks() {
        while (pos_ < s_.size() && (s_.at(pos_) == u' ' || s_.at(pos_) == u'\t')) ++pos_;
    }
    bool identifier() {
        skipBlanks();
        if (pos_ >= s_.size() || !identStart(s_.at(pos_))) return false;
        while (pos_ < s_.size() && identPart(s_.at(pos_))) ++pos_;
        return true;
    }
    // Works on a local position and stores it only on success. Signs are not part of the grammar,
    // so "-1" is refused.
    bool number() {
        int p = pos_;
        while (p < s_.size() && plainDigit(s_.at(p))) ++p;
        if (p == pos_) return false;
        // The point belongs to the number only if a digit follows: "12.5" is read whole, while
        // "12." stops after 12 and leaves the point for the caller to refuse.
        if (p + 1 < s_.size() && s_.at(p) == u'.' && plainDigit(s_.at(p + 1))) {
            ++p;
            while (p < s_.size() && plainDigit(s_.at(p))) ++p;
        }
        // Keeps a number from running into a name: "12A" is not the number 12 with alias A.
        if (p < s_.size() && identPart(s_.at(p))) return false;
        pos_ = p;
        return true;
    }
    // [AS] identifier | [AS] "name without quotes"
    void optionalAlias() {
        skipBlanks();
        const int start = pos_;
        if (identifier()) {
            const QString word = s_.mid(start, pos_ - start).trimmed();
            // Any word other than AS is itself the alias, as in "BANCO B". After AS a second word
            // or a quoted name has to follow.
            if (word.compare(QLatin1String("AS"), Qt::CaseInsensitive) != 0) return;
            skipBlanks();
            if (identifier() || quotedAlias()) return;
            // Puts the cursor back before a dangling AS, so the caller finds unread text and
            // refuses the list.
            pos_ = start;
            return;
        }
        quotedAlias();
    }
    bool quotedAlias() {
        skipBlanks();
        if (!peek('"')) return false;
        int p = pos_ + 1;
        while (p < s_.size() && s_.at(p) != u'"' && s_.at(p) != u'\n' && s_.at(p) != u'\r') ++p;
        // Demands a closing quote on the same line and at least one character between the quotes;
        // the cursor has not moved yet, so a failure consumes nothing but blanks.
        if (p >= s_.size() || s_.at(p) != u'"' || p == pos_ + 1) return false;
        pos_ = p + 1;
        return true;
    }

    QString s_;
    // Index of the next unread character; it never exceeds s_.size(), because each step forward
    // follows a test of the current character.
    int pos_ = 0;
};

// Returns the trimmed name, ready to be put into SQL, or throws. The message shows the name as
// passed in; both texts go into one arg() call, so a "%2" inside a value is not expanded again.
QString orbexCheckedName(const QString& name, int maxParts, const char* what) {
    const QString trimmed = name.trimmed();
    OrbexSqlNameReader reader(trimmed);
    if (!reader.qualifiedName(maxParts) || !reader.atEnd())
        throw db::ELogicError(QStringLiteral("%1 inválido: \"%2\"").arg(QString::fromUtf8(what), name));
    return trimmed;
}

// Accepts a single expression without alias, since BuscaCampo reads one column only; lists and
// aliases go through orbexCheckedColumnList.
QString orbexCheckedExpression(const QString& expression) {
    const QString trimmed = expression.trimmed();
    OrbexSqlNameReader reader(trimmed);
    if (!reader.expression() || !reader.atEnd())
        throw db::ELogicError(QStringLiteral("Expressão de campo inválida: \"%1\"").arg(expression));
    return trimmed;
}

QString orbexCheckedColumnList(const QString& columns) {
    const QString trimmed = columns.trimmed();
    OrbexSqlNameReader reader(trimmed);
    if (!reader.columnList())
        throw db::ELogicError(QStringLiteral("Lista de campos inválida: \"%1\"").arg(columns));
    return trimmed;
}

QString orbexCheckedTableList(const QString& tables) {
    const QString trimmed = tables.trimmed();
    OrbexSqlNameReader reader(trimmed);
    if (!reader.tableList())
        throw db::ELogicError(QStringLiteral("Nome de tabela inválido: \"%1\"").arg(tables));
    return trimmed;
}

// The lookup statement of BuscaCampo and BuscaRegistro, names already checked.
QStringList orbexLookupSql(const QString& tabela, const QString& campo, const QString& campoChave,
                           const QString& condicao) {
    QStringList sql{QStringLiteral("SELECT ") + campo + QStringLiteral(" FROM ") + tabela + QStringLiteral(" WHERE ") +
                    campoChave + QStringLiteral(" = :1")};
    // The parentheses keep the condition subordinate to the key. Without them "A = 1 OR B = 2"
    // would also return rows whose key does not match, because AND binds tighter than OR.
    if (!condicao.isEmpty()) sql << QStringLiteral("AND (") + condicao + QStringLiteral(")");
    return sql;
}

// A value as SQL writes it in an IN list: 'text' (quotes doubled inside) or a number.
bool orbexParseLiteralList(const QString& text, QVariantList& values) {
    // \G ties each match to the position given, so text between two items cannot be skipped. Group
    // 1 is the inside of a quoted text, group 2 a number, group 3 the comma, empty at the end of
    // the list.
    static const QRegularExpression item(
        QStringLiteral(R"(\G\s*(?:'((?:[^']|'')*)'|([+-]?\d+(?:\.\d+)?))\s*(,|$))"));
    int pos = 0;
    // For "'DE','FE'" the first match adds DE and ends after the comma at 5; the second adds FE,
    // finds no comma and leaves the loop with pos 9, the text's length. An empty text never enters
    // and yields false.
    while (pos < text.size()) {
        const QRegularExpressionMatch m = item.match(text, pos);
        if (!m.hasMatch()) return false;
        // Tests whether the group took part, not whether it holds text, so the literal '' counts
        // as an empty string and not as a number.
        if (m.capturedStart(1) >= 0)
            values << m.captured(1).replace(QStringLiteral("''"), QStringLiteral("'"));
        else
            values << m.captured(2).toDouble();
        pos = m.capturedEnd(0);
        if (m.captured(3).isEmpty()) break;
        if (pos >= text.size()) return false;  // a trailing comma
    }
    return !values.isEmpty() && pos == text.size();
}

bool orbexAuditSwitch = false;
// Empty until setServerClock fills it; while it holds a function, DataHoraServidor runs no query.
std::function<QDateTime()> orbexServerClock;

}  // namespace

// ---- Lookups -------------------------------------------------------------------

QVariant BuscaCampo(const QString& Tabela, const QString& Campo, const QString& CampoChave,
                    const QString& Condicao, const QVariant& Valor) {
    // All three names are checked while the arguments are built, before the query object exists.
    // Condicao goes in unchecked. The key may have three parts, such as schema, table and column.
    const QStringList sql = orbexLookupSql(orbexCheckedName(Tabela, 2, "Nome de tabela"),
                                           orbexCheckedExpression(Campo),
                                           orbexCheckedName(CampoChave, 3, "Nome de campo"), Condicao);
    db::Query q(db::Data_Base());
    q.SQL = sql;
    // The parameter's name is the text "1", matching the ":1" written by orbexLookupSql.
    q.ParamByName(QStringLiteral("1")).SetValue(Valor);
    q.Open();
    if (q.IsEmpty()) return {};
    return q.Fields(0).AsVariant();
}

std::unique_ptr<db::Params> BuscaRegistro(const QString& Tabela, const QString& Campo,
                                          const QString& CampoChave, const QString& Condicao,
                                          const QVariant& Valor) {
    const QStringList sql = orbexLookupSql(orbexCheckedTableList(Tabela), orbexCheckedColumnList(Campo),
                                           orbexCheckedName(CampoChave, 3, "Nome de campo"), Condicao);
    db::Query q(db::Data_Base());
    q.SQL = sql;
    q.ParamByName(QStringLiteral("1")).SetValue(Valor);
    q.Open();
    if (q.IsEmpty()) return nullptr;
    // Only the first row is copied, and into a list that does not depend on the query, which ends
    // with this function.
    auto registro = std::make_unique<db::Params>();
    for (int i = 0; i < q.FieldCount(); ++i) {
        const db::Field& field = q.Fields(i);
        db::Param& param = registro->Add(field.FieldName(), db::ParamDirection::InputOutput);
        param.SetAsString(field.AsString());
        // Assigned after the text value, so the parameter ends up with the column's type although
        // its value was set as a string.
        param.DataType = field.DataType();
    }
    return registro;
}

QVariant BuscaConfiguracao(const QString& Campo) {
    db::Query q(db::Data_Base());
    // One name part only, so a schema or table prefix is refused. There is no WHERE: the first row
    // returned supplies the value.
    q.SQL = {QStringLiteral("SELECT ") + orbexCheckedName(Campo, 1, "Nome de campo") +
             QStringLiteral(" FROM ORBEX.CONFIG_ORBEX")};
    q.Open();
    if (q.IsEmpty()) return {};
    return q.Fields(0).AsVariant();
}

QVariant EmpresaAtual() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select ORBEX.PKG_ORBEX__Get_Empresa() EMPRESA from dual")};
    q.Open();
    const db::Field& empresa = q.FieldByName(QStringLiteral("EMPRESA"));
    // The select from dual is taken to give its one row, so only the null of "no company set" is
    // tested, and it becomes an invalid QVariant instead of a 0.
    if (empresa.IsNull()) return {};
    return QVariant::fromValue(empresa.AsInteger());
}

QString NomeEmpresa(double CodigoEmpresa) {
    if (CodigoEmpresa <= 0) return QStringLiteral("<Todas>");
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select RAZAO_SOCIAL from ORBEX_FIS.EMPRESA where Codigo_Empresa = :Codigo_Empresa")};
    q.ParamByName(QStringLiteral("Codigo_Empresa")).SetAsFloat(CodigoEmpresa);
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldByName(QStringLiteral("RAZAO_SOCIAL")).AsString().toUpper();
}

// Differs from NomeEmpresa in two ways: a code of 0 or less still goes to the database, and the
// text keeps its case.
QString RamoAtividadeEmpresa(double CodigoEmpresa) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select RAMO_ATIVIDADE from ORBEX_FIS.EMPRESA where Codigo_Empresa = :Codigo_Empresa")};
    q.ParamByName(QStringLiteral("Codigo_Empresa")).SetAsFloat(CodigoEmpresa);
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldByName(QStringLiteral("RAMO_ATIVIDADE")).AsString();
}

QImage LogotipoEmpresa() {
    // Reports print without a logo rather than fail; a lost connection is no missing
    // logo, though, and reaches the user.
    try {
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("select LOGOTIPO from ORBEX_FIS.EMPRESA"),
                 QStringLiteral(" WHERE CODIGO_EMPRESA = ORBEX.PKG_ORBEX__GET_EMPRESA()")};
        q.Open();
        if (q.IsEmpty()) return {};
        const QByteArray bytes = q.FieldByName(QStringLiteral("LOGOTIPO")).AsBytes();
        if (bytes.isEmpty()) return {};
        // Bytes that Qt cannot decode give a null image here without an exception, the same answer
        // as for no logo.
        return QImage::fromData(bytes);
    } catch (const db::EConnectionLost&) {
        // This handler must stand before the catch-all, which would otherwise turn a lost
        // connection into an empty image.
        throw;
    } catch (...) {
        return {};
    }
}

QString NomeInstalacao() {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select UPPER(min(name)) NAME from ORBEX.parameters")};
    q.Open();
    // No test for an empty result is needed: an aggregate without GROUP BY returns one row even
    // from an empty table.
    return q.FieldByName(QStringLiteral("NAME")).AsString();
}

QString UsuarioBanco() {
    // session_user, the login, in upper case; after SET ROLE current_user names the
    // application role.
    return db::Data_Base().SessionUser().toUpper();
}

qint64 CodigoUsuarioBanco() {
    db::Query q(db::Data_Base());
    // An oid is an unsigned 32-bit number, so the cast to bigint keeps large ones positive. The
    // quoted alias keeps its upper case in PostgreSQL, which folds unquoted names to lower case.
    q.SQL = {QStringLiteral("select cast(oid as bigint) \"CODIGO_USER\" from pg_roles where rolname = session_user")};
    q.Open();
    return q.FieldByName(QStringLiteral("CODIGO_USER")).AsInteger();
}

QDateTime DataHoraServidor() {
    if (orbexServerClock) return orbexServerClock();
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("SELECT sysdate() \"Data\" FROM DUAL")};
    q.Open();
    return q.FieldByName(QStringLiteral("Data")).AsDateTime();
}

void setServerClock(std::function<QDateTime()> clock) { orbexServerClock = std::move(clock); }

double ProximaSequencia(const QString& Sequencia) {
    // Trimmed outside the try, because the handler needs the name for its message.
    const QString nome = Sequencia.trimmed();
    try {
        // Checked inside the try, so a malformed name ends in the same message as a missing
        // sequence.
        const QString checked = orbexCheckedName(nome, 2, "Nome de sequência");
        db::Query q(db::Data_Base());
        // The name is bound as text and resolved by the server through regclass. A value drawn
        // with nextval is not given back by a rollback, so callers must expect gaps.
        q.SQL = {QStringLiteral("SELECT nextval(CAST(:sequencia AS regclass)) SEQUENCIAL FROM DUAL")};
        q.ParamByName(QStringLiteral("sequencia")).SetAsString(checked);
        q.Open();
        return q.FieldByName(QStringLiteral("SEQUENCIAL")).AsFloat();
    } catch (const std::exception&) {
        // Whatever the cause (no such sequence, no right, a lost connection), callers
        // and users know this one message.
        throw db::EDatabaseError(QStringLiteral("Sequence ") + nome + QStringLiteral(" não existe!"));
    }
}

QVariant OperacaoSTDief(const QString& TiposNatureza, double CodigoNatureza, double ValorImposto) {
    QVariantList tipos;
    if (!orbexParseLiteralList(TiposNatureza, tipos))
        throw db::ELogicError(QStringLiteral("Lista de tipos de natureza inválida: \"%1\"").arg(TiposNatureza));
    QStringList marcadores;
    // One placeholder per literal: two kinds give ":p_tipo0, :p_tipo1", and the loop below binds
    // them under the same numbers. The parser refuses an empty list, so IN () cannot arise.
    for (int i = 0; i < tipos.size(); ++i) marcadores << QStringLiteral(":p_tipo%1").arg(i);

    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral(" SELECT decode(:p_valorImposto::numeric, 0::numeric, o.operacao_st_dief_sem, "
                            "o.operacao_st_dief) operacao_st_dief FROM orbex_mat.natureza_operacao o "
                            "WHERE o.tipo_natureza in (") +
                 marcadores.join(QStringLiteral(", ")) + QStringLiteral(")"),
             QStringLiteral(" AND o.codigo_natureza_operacao = :p_codigo_natureza")};
    q.ParamByName(QStringLiteral("p_valorImposto")).SetAsFloat(ValorImposto);
    q.ParamByName(QStringLiteral("p_codigo_natureza")).SetAsFloat(CodigoNatureza);
    // Quoted literals are bound as text and bare numbers as double, as the parser left them.
    for (int i = 0; i < tipos.size(); ++i) q.ParamByName(QStringLiteral("p_tipo%1").arg(i)).SetValue(tipos.at(i));
    q.Open();
    if (q.IsEmpty()) return {};
    return q.FieldByName(QStringLiteral("operacao_st_dief")).AsVariant();
}

int EntidadeAtiva(double IdEntidade) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select ativa from orbex_ven.entidade where id_entidade = :id_entidade")};
    q.ParamByName(QStringLiteral("id_entidade")).SetAsFloat(IdEntidade);
    q.Open();
    if (q.IsEmpty()) return 0;
    return static_cast<int>(q.FieldByName(QStringLiteral("ativa")).AsInteger());
}

bool CategoriaPedidoAtiva(double IdCategoriaPedido) {
    // Zero stands for no category and passes without a query. The failing cases below show their
    // own message, so a caller only has to act on the result.
    if (IdCategoriaPedido == 0) return true;
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select Ativa from orbex_ven.categoria_pedido"),
             QStringLiteral(" where sequencial_categoria_pedido = :sequencial_categoria_pedido")};
    q.ParamByName(QStringLiteral("sequencial_categoria_pedido")).SetAsFloat(IdCategoriaPedido);
    q.Open();
    if (q.IsEmpty()) {
        ui::MessageBox(QStringLiteral("Categoria não cadastrada!"), QStringLiteral("Atenção"),
                       ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    if (q.FieldByName(QStringLiteral("Ativa")).AsInteger() == 0) {
        ui::MessageBox(QStringLiteral("Atenção! Esta categoria está desativada!"), QStringLiteral("Atenção"),
                       ui::MB_OK | ui::MB_ICONERROR);
        return false;
    }
    return true;
}

QString TraduzMensagemErro(const QString& Mensagem) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("select orbex.pkg_erro__MENSAGEM_PKG(:mensagem) mensagem from dual")};
    q.ParamByName(QStringLiteral("mensagem")).SetAsString(Mensagem);
    q.Open();
    const QString traduzida = q.FieldByName(QStringLiteral("mensagem")).AsString();
    // A translation of nothing but blanks counts as none. A real one is returned as it came,
    // without trimming.
    return traduzida.trimmed().isEmpty() ? Mensagem : traduzida;
}

QString NomeMes(int Mes) {
    static const std::array<const char*, 12> meses{"Janeiro", "Fevereiro", "Março",    "Abril",
                                                   "Maio",    "Junho",     "Julho",    "Agosto",
                                                   "Setembro", "Outubro",  "Novembro", "Dezembro"};
    // Guards the index: only 1 to 12 map to positions 0 to 11, and at() would throw for others.
    if (Mes < 1 || Mes > 12) return {};
    return QString::fromUtf8(meses.at(static_cast<size_t>(Mes - 1)));
}

// ---- Audit log -----------------------------------------------------------------

bool AuditoriaHabilitada() { return orbexAuditSwitch; }
void SetAuditoriaHabilitada(bool habilitada) { orbexAuditSwitch = habilitada; }

void GravaLogAuditoria(const QString& Log, const QString& Acao, const QString& Form) {
    const QVariant ativa = BuscaConfiguracao(QStringLiteral("ativa_log_auditoria"));
    bool numero = false;
    // A null setting leaves numero false, so the 1 is only a filler and the next line returns. A
    // text that is no number does the same; only a value that converts to 0 goes on.
    const double valor = ativa.isNull() ? 1 : ativa.toDouble(&numero);
    if (!numero || valor != 0) return;
    // UsuarioBanco answers in upper case, so the comparison holds however the login is written.
    if (UsuarioBanco() == QLatin1String("ORBEX") || !AuditoriaHabilitada()) return;

    // The routine swallows a failed insert as the plant's audit block does, but it
    // does not commit: a commit here would also commit whatever the caller has not
    // finished yet. Outside a transaction the call commits by itself.
    db::StoredProc log(db::Data_Base(), QStringLiteral("orbex.grava_log_auditoria"));
    log.AddParam(QStringLiteral("p_form")).SetAsString(Form);
    log.AddParam(QStringLiteral("p_action")).SetAsString(Acao);
    log.AddParam(QStringLiteral("p_log")).SetAsString(Log);
    log.ExecProc();
}

// ---- Datasets and SQL text -----------------------------------------------------

qint64 SomaCentavos(db::DataSet& Q, const QString& Campo) {
    if (!Q.Active() || Q.IsEmpty()) return 0;
    qint64 total = 0;
    // The loop moves the caller's cursor, so the position is saved here and restored after the
    // sum.
    const db::Bookmark marca = Q.GetBookmark();
    // Each row is converted to whole cents before adding, so binary fractions do not build up:
    // 0.10 and 0.20 add as 10 + 20 = 30.
    for (Q.First(); !Q.Eof(); Q.Next()) total += Centavos(Q.FieldByName(Campo).AsFloat());
    Q.GotoBookmark(marca);
    return total;
}

bool RegistroAlterado(const db::DataSet* Q) {
    if (Q == nullptr || !Q->Active() || Q->IsEmpty()) return false;
    const db::DataSetState state = Q->State();
    // A row that is merely being browsed has no pending change, whatever its fields hold.
    if (state != db::DataSetState::Edit && state != db::DataSetState::Insert) return false;
    for (int i = 0; i < Q->FieldCount(); ++i) {
        const db::Field& field = Q->Fields(i);
        // Calculated fields are left out, so a derived value alone never marks the row as changed.
        if (field.Calculated()) continue;
        if (state == db::DataSetState::Insert) {
            // For a new row any filled field counts, including one filled by a default and not by
            // the user.
            if (!field.IsNull()) return true;
        } else if (field.IsBlob()) {
            // Blobs are compared as raw values and not converted to text first.
            if (field.Value() != field.OldValue()) return true;
        } else if (db::VarToStr(field.Value()) != db::VarToStr(field.OldValue())) {
            return true;
        }
    }
    return false;
}

// Removes only the rows of this key. It has to run before a list is filled again, since
// InsereClausulaIn just adds rows and earlier values would stay in the list.
void LimpaClausulaIn(int Chave) {
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("DELETE FROM ORBEX.CLAUSULA_IN WHERE CHAVE = :Chave")};
    q.ParamByName(QStringLiteral("Chave")).SetAsInteger(Chave);
    q.ExecSQL();
}

void InsereClausulaIn(int Chave, const QVariant& Valor) {
    QString coluna;
    // An invalid QVariant is mapped to UnknownType and so reaches the default branch, as do types
    // not listed, such as Bool.
    switch (Valor.isValid() ? Valor.typeId() : int(QMetaType::UnknownType)) {
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::UChar:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double:
        // The text carries the closing parenthesis of the column list opened in the INSERT below;
        // a new branch must bring its own.
        coluna = QStringLiteral("NUMERO ) ");
        break;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        coluna = QStringLiteral("DATA )");
        break;
    case QMetaType::QString:
        coluna = QStringLiteral("CARACTER ) ");
        break;
    default:
        throw db::ELogicError(QStringLiteral("Tipo de dado inválido!"));
    }
    db::Query q(db::Data_Base());
    q.SQL = {QStringLiteral("INSERT INTO ORBEX.CLAUSULA_IN ( CHAVE , "), coluna,
             QStringLiteral("VALUES ( :CHAVE , :DADOS )")};
    q.ParamByName(QStringLiteral("CHAVE")).SetAsInteger(Chave);
    q.ParamByName(QStringLiteral("DADOS")).SetValue(Valor);
    q.ExecSQL();
}

std::unique_ptr<db::Query> AbreQuery(const QString& SQL) {
    // The pair \r\n comes first among the alternatives, so a Windows line end counts as one break
    // and not two.
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    auto q = std::make_unique<db::Query>(db::Data_Base());
    QStringList lines = SQL.split(lineBreak);
    // Text ending in a line break splits into a final empty entry, which is dropped. Only one is
    // removed: "A\n\n" keeps an empty second line.
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    q->SQL = lines;
    q->Open();
    return q;
}

QString SubstituiTexto(const QString& Texto, const QString& Busca, const QString& Troca) {
    // QString::replace with an empty search text would insert the replacement between all
    // characters, hence the early return.
    if (Busca.isEmpty()) return Texto;
    QString resultado = Texto;
    return resultado.replace(Busca, Troca, Qt::CaseSensitive);
}

void SubstituiTextoSQL(db::Query& Q, const QString& Busca, const QString& Troca) {
    QStringList lines = Q.SQL;
    // Works line by line, so a Busca that spans a line break finds nothing.
    for (QString& line : lines) line = SubstituiTexto(line, Busca, Troca);
    Q.SQL = lines;
}

void AlternaSecoesSQL(db::Query& Q, const QStringList& Secoes, bool Ativar) {
    QString texto = Q.SQLText();
    for (const QString& nome : Secoes) {
        const QString inicioDesligada = QStringLiteral("/*") + nome + QStringLiteral("(R)");
        const QString fimDesligada = nome + QStringLiteral("(R)*/");
        const QString inicioLigada = QStringLiteral("/*") + nome + QStringLiteral("(I)*/");
        const QString fimLigada = QStringLiteral("/*") + nome + QStringLiteral("(F)*/");
        const QString& inicioAtual = Ativar ? inicioDesligada : inicioLigada;
        const QString& fimAtual = Ativar ? fimDesligada : fimLigada;
        const QString& inicioNovo = Ativar ? inicioLigada : inicioDesligada;
        const QString& fimNovo = Ativar ? fimLigada : fimDesligada;
        // Each pass rewrites the first section still in the old form, which removes its markers
        // from the next search, so repeated sections are handled in turn. A section already in the
        // wanted form has no such markers and its colons are not changed twice.
        for (;;) {
            const qsizetype inicio = texto.indexOf(inicioAtual);
            const qsizetype fim = texto.indexOf(fimAtual);
            // An end marker before its start marker is a broken section: leave it
            // alone rather than loop on it.
            if (inicio < 0 || fim < 0 || fim < inicio + inicioAtual.size()) break;
            const qsizetype depois = fim + fimAtual.size();
            QString secao = inicioNovo + texto.mid(inicio + inicioAtual.size(), fim - inicio - inicioAtual.size()) +
                            fimNovo;
            // Only this section's text is converted; colons elsewhere in the statement stay.
            // Doubling them keeps a switched-off section's parameters in the "::name" form.
            if (Ativar)
                secao.replace(QStringLiteral("::"), QStringLiteral(":"));
            else
                secao.replace(QStringLiteral(":"), QStringLiteral("::"));
            texto = texto.left(inicio) + secao + texto.mid(depois);
        }
    }
    Q.SQL = texto.split(QLatin1Char('\n'));
}

QString TextoEmLinha(const QString& Texto) {
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\n|\r"));
    QStringList lines = Texto.split(lineBreak);
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    for (QString& line : lines) line = line.trimmed();
    // An empty line in the middle stays as an empty entry, so "a\n\nb" gives two blanks between a
    // and b.
    return lines.join(QLatin1Char(' ')).trimmed();
}

QStringList SeparaTexto(const QString& Texto, const QString& Separadores) {
    QString linha = Texto;
    // Line breaks are removed, not treated as separators: "a\nb" becomes "ab". Text made only of
    // line breaks therefore gives no parts.
    linha.remove(QLatin1Char('\r'));
    linha.remove(QLatin1Char('\n'));
    if (linha.isEmpty()) return {};
    QStringList partes;
    QString atual;
    for (const QChar c : std::as_const(linha)) {
        if (Separadores.contains(c)) {
            partes << atual;
            atual.clear();
        } else {
            atual += c;
        }
    }
    // Adds what follows the last separator, even if empty: with ";" the text "a;;b" gives "a", "",
    // "b" and "a;" gives "a", "".
    partes << atual;
    return partes;
}

QVariant IIF(const QVariant& Condicao, const QVariant& Verdadeiro, const QVariant& Falso) {
    // Both values are evaluated by the caller before the choice, unlike with the ?: operator. A
    // text condition is false when it is empty, "0" or "false", and true otherwise.
    return Condicao.toBool() ? Verdadeiro : Falso;
}

int PermiteImpressao(const QString& /*Form*/) { return 1; }

void VerificaPermissaoFaturarCTe() {
    db::Query q(db::Data_Base());
    // A null in the column counts as 1, so an employee whose right was never set may bill; only an
    // explicit 0 refuses.
    q.SQL = {QStringLiteral("Select nvl(cte_permitir_faturar,1) cte_permitir_faturar"),
             QStringLiteral(" from orbex_rh.funcionario"),
             QStringLiteral(" where username = TRIM(upper(session_user)) ")};
    q.Open();
    // No employee row reads as 0: a login that is nobody's may not bill.
    const qint64 permitir = q.IsEmpty() ? 0 : q.FieldByName(QStringLiteral("cte_permitir_faturar")).AsInteger();
    if (permitir == 0) {
        ui::MessageDlg(QStringLiteral("O seu Usuário não tem Permissão para Manifestar um CTe (Cadastro de "
                                      "Funcionário aba \"Permissões\" sub-aba \"CTe\". Por Favor Verifique!"),
                       ui::MsgDlgType::Warning, ui::mbOK);
        // Leaves through the abort after the message, so the caller's following steps run only for
        // a permitted login; call this before any billing work starts.
        db::Abort();
    }
}
