/*
 * Ties the rules of an order to the query that edits it. The constructor gives the query its
 * SELECT, the write statements and the event hooks; from then on opening, inserting and posting
 * call back into this class. A new record is filled with its number and defaults, and every post
 * goes through a long chain of checks that also completes fields, any of which can abort it.
 * GravaPedido is the save that joins post, cached writes and the order's occurrence in one
 * transaction, which the checks need in order to lock the client.
 */
#include "src/outgoing/PedidoDevolucao.h"

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/frame/U_ORBEX.h"

#include <QDate>
#include <QRegularExpression>

namespace outgoing {

namespace {

// Returns a reference to the field inside the dataset, so setting a value through it changes the
// current record directly.
db::Field& campo(db::DataSet& q, const char* nome) { return q.FieldByName(QString::fromLatin1(nome)); }

// Null, empty and 0 count as "no value" for the order's codes.
bool semValor(const db::Field& f) { return f.IsNull() || f.AsString().trimmed().isEmpty() || f.AsFloat() == 0; }

// db::Abort leaves by exception, and [[noreturn]] lets the callers count on it: code after a
// refusal runs only when the check has passed. The message comes first, because nothing here runs
// after the abort.
[[noreturn]] void recusa(const QString& texto, ui::MsgDlgType tipo) {
    ui::MessageDlg(texto, tipo, ui::mbOK);
    db::Abort();
}

// Opens a statement with bound parameters; the caller reads it.
void abre(db::Query& q, const QStringList& sql, const QVariantList& valores) {
    // The statement is replaced only on a closed query, which lets the same object be opened again
    // with other SQL.
    q.Close();
    q.SQL = sql;
    // Values the statement does not name (a condition left out) are not bound.
    const QString texto = sql.join(QLatin1Char('\n'));
    // Value i belongs to the parameter :p followed by i, whatever its place in the text. With
    // three values and a statement that names just :p0 and :p2, the second value is skipped and
    // the third still goes to :p2, so callers can keep one value list while conditions come and
    // go.
    for (int i = 0; i < valores.size(); ++i) {
        const QString nome = QStringLiteral("p%1").arg(i);
        // The word boundary keeps :p1 from being found inside :p10. A name used twice in the
        // statement is set once.
        if (texto.contains(QRegularExpression(QStringLiteral(":%1\\b").arg(nome)))) q.ParamByName(nome).SetValue(valores.at(i));
    }
    q.Open();
}

// Tells only whether at least one row comes back. A null value compared with = matches no row in
// SQL, so a check written as !existe refuses when the field it looks up is null, while one written
// as existe lets it through.
bool existe(const QStringList& sql, const QVariantList& valores) {
    db::Query q(db::Data_Base());
    abre(q, sql, valores);
    return !q.IsEmpty();
}

const QString kUsuarioAspas = QStringLiteral("O usuário \"%1\"");

}  // namespace

// Query and update object are kept by reference and must outlive this object, since even the
// destructor writes to the query. The callback for the company may be empty.
RegrasPedidoDevolucao::RegrasPedidoDevolucao(db::Query& Q_Pedido, db::UpdateSQL& UPD_Pedido,
                                             std::function<double()> empresaDevolucao)
    : q_(Q_Pedido), upd_(UPD_Pedido), empresaDevolucao_(std::move(empresaDevolucao)) {
    // The three uses of :SEQUENCIAL_PEDIDO below share one parameter: the item totals and the
    // invoice count are grouped for that order before they are joined, so that several items or
    // invoices do not multiply the order's row.
    q_.Close();
    // For type 'U' the value is quantity times net weight times price: 10 pieces of 2.5 at 4.00
    // give 100.00 and a weight of 25. For 'P' the quantity is itself the weight, so 10 at 4.00
    // give 40.00 and 10. SITUACAO_PEDIDO is 'C' when there are items and the total reaches the
    // minimum; 499.99 against 500 gives 'E', and so does an order without items even with a
    // minimum of 0. CONDICAO_PEDIDO tests the invoices first, so an invoiced order is 'FATURADO'
    // even with a shipping list.
    q_.SQL = {
        QStringLiteral("SELECT /*PRG# 5123*/ P.*, TRUNC(P.DATA_EMISSAO) EMISSAO, RV.DESCRICAO REGIAO_VENDA,"),
        QStringLiteral("       EC.CODIGO_ENTIDADE CODIGO_ENTIDADE_CLIENTE, C.CGC CGC_CLIENTE,"),
        QStringLiteral("       EC.NOME_FANTASIA NOME_FANTASIA_CLIENTE, EC.NOME RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       C.SEQUENCIAL_SITUACAO_CLIENTE, SC.DESCRICAO DESCRICAO_SITUACAO_CLIENTE,"),
        QStringLiteral("       TC.NUMERO_TABELA TABELA_CLIENTE, T.NUMERO_TABELA, T.DESCRICAO DESCRICAO_TABELA_PRECO,"),
        QStringLiteral("       CP.CODIGO_CONDICAO_PAGAMENTO, CP.DESCRICAO DESCRICAO_CONDICAO_PAGAMENTO,"),
        QStringLiteral("       ER.CODIGO_ENTIDADE CODIGO_ENTIDADE_REPRESENTANTE, ER.NOME RAZAO_SOCIAL_REPRESENTANTE,"),
        QStringLiteral("       ER.NOME_FANTASIA NOME_FANTASIA_REPRESENTANTE,"),
        QStringLiteral("       ES.DESCRICAO DESCRICAO_ESPECIE_COBRANCA, CAT.DESCRICAO DESCRICAO_CATEGORIA,"),
        QStringLiteral("       ROUND(COALESCE(V.VALOR_TOTAL, 0), 2) VALOR_TOTAL, COALESCE(ECR.PEDIDO_MINIMO, 0) PEDIDO_MINIMO,"),
        QStringLiteral("       COALESCE(V.QUANTIA_ITENS, 0) QUANTIA_ITENS, COALESCE(NS.NOTAS, 0) NOTA_SAIDA,"),
        QStringLiteral("       COALESCE(V.PESO, 0) PESO, RO.NUMERO_LACRE, EM.RAZAO_SOCIAL,"),
        QStringLiteral("       SEC.DESCRICAO DESCRICAO_SECAO_COMERCIAL, R.PERCENTUAL_LIMITE_PEDIDO,"),
        QStringLiteral("       EQ.CODIGO_EQUIPE_VENDA, EQ.DESCRICAO DESCRICAO_EQUIPE_VENDA,"),
        QStringLiteral("       CASE WHEN COALESCE(V.QUANTIA_ITENS, 0) > 0 AND COALESCE(V.VALOR_TOTAL, 0) >= COALESCE(ECR.PEDIDO_MINIMO, 0)"),
        QStringLiteral("            THEN 'C' ELSE 'E' END SITUACAO_PEDIDO,"),
        QStringLiteral("       CASE WHEN COALESCE(NS.NOTAS, 0) > 0 THEN 'FATURADO'"),
        QStringLiteral("            WHEN P.SEQUENCIAL_ROMANEIO IS NULL THEN 'ABERTO' ELSE 'EXPEDIDO' END CONDICAO_PEDIDO,"),
        QStringLiteral("       SUM(ROUND(COALESCE(V.VALOR_TOTAL, 0), 2)) OVER () VALOR_TOTAL_GERAL,"),
        QStringLiteral("       SUM(COALESCE(V.PESO, 0)) OVER () TOTAL_PESO, COUNT(1) OVER () TOTAL_PEDIDO"),
        QStringLiteral("  FROM ORBEX_VEN.PEDIDO P"),
        QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE"),
        QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = P.CODIGO_CLIENTE"),
        QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.SITUACAO_CLIENTE SC ON SC.SEQUENCIAL_SITUACAO_CLIENTE = C.SEQUENCIAL_SITUACAO_CLIENTE"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.TABELA_PRECO TC ON TC.SEQUENCIAL_TABELA_PRECO = C.SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("  JOIN ORBEX_VEN.TABELA_PRECO T ON T.SEQUENCIAL_TABELA_PRECO = P.SEQUENCIAL_TABELA_PRECO"),
        QStringLiteral("  JOIN ORBEX_VEN.CONDICAO_PAGAMENTO CP ON CP.SEQUENCIAL_CONDICAO_PAGAMENTO = P.SEQUENCIAL_CONDICAO_PAGAMENTO"),
        QStringLiteral("  JOIN ORBEX_VEN.CATEGORIA_PEDIDO CAT ON CAT.SEQUENCIAL_CATEGORIA_PEDIDO = P.SEQUENCIAL_CATEGORIA_PEDIDO"),
        QStringLiteral("  JOIN ORBEX_FIN.ESPECIE_COBRANCA ES ON ES.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  JOIN ORBEX_FIN.REGIAO_VENDA RV ON RV.ID_REGIAO_VENDA = P.SEQUENCIAL_REGIAO_VENDA"),
        QStringLiteral("  JOIN ORBEX_FIS.EMPRESA EM ON EM.CODIGO_EMPRESA = P.CODIGO_EMPRESA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.ESPECIE_COBRANCA_REPRES ECR ON ECR.CODIGO_REPRESENTANTE = P.CODIGO_REPRESENTANTE"),
        QStringLiteral("                                             AND ECR.ID_ESPECIE_COBRANCA = P.ID_ESPECIE_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.ROMANEIO RO ON RO.SEQUENCIAL_ROMANEIO = P.SEQUENCIAL_ROMANEIO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.SECAO_COMERCIAL SEC ON SEC.ID_SECAO_COMERCIAL = P.ID_SECAO_COMERCIAL"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.EQUIPE_VENDA EQ ON EQ.ID_EQUIPE_VENDA = P.ID_EQUIPE_VENDA"),
        QStringLiteral("  LEFT JOIN (SELECT I.SEQUENCIAL_PEDIDO, COUNT(1) QUANTIA_ITENS,"),
        QStringLiteral("                    SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'U'"),
        QStringLiteral("                             THEN COALESCE(I.QUANTIDADE, 0) * COALESCE(PR.PESO_LIQUIDO, 0) * COALESCE(I.VALOR_UNITARIO, 0)"),
        QStringLiteral("                             ELSE COALESCE(I.QUANTIDADE, 0) * COALESCE(I.VALOR_UNITARIO, 0) END) VALOR_TOTAL,"),
        QStringLiteral("                    SUM(CASE WHEN I.TIPO_UNIDADE_MEDIDA = 'P' THEN COALESCE(I.QUANTIDADE, 0)"),
        QStringLiteral("                             ELSE COALESCE(PR.PESO_LIQUIDO, 0) * COALESCE(I.QUANTIDADE, 0) END) PESO"),
        QStringLiteral("               FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("               JOIN ORBEX_VEN.PRODUTO PR ON PR.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("              WHERE I.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("              GROUP BY I.SEQUENCIAL_PEDIDO) V ON V.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral("  LEFT JOIN (SELECT N.SEQUENCIAL_PEDIDO, COUNT(1) NOTAS FROM ORBEX_MAT.NOTA_SAIDA N"),
        QStringLiteral("              WHERE N.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO GROUP BY N.SEQUENCIAL_PEDIDO) NS"),
        QStringLiteral("         ON NS.SEQUENCIAL_PEDIDO = P.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE P.SEQUENCIAL_PEDIDO = :SEQUENCIAL_PEDIDO"),
        QStringLiteral("   AND COALESCE(P.SITUACAO, 'A') <> 'C'"),
    };
    // A post only changes the record in memory; the database is written when GravaPedido calls
    // ApplyUpdates.
    q_.CachedUpdates = true;
    // The SELECT joins many tables and computes columns, so the writes need statements of their
    // own, which touch nothing but the PEDIDO table.
    q_.UpdateObject = &upd_;

    // Parameters carry the names of the query's fields. A missing discount is stored as 0 and a
    // missing customer order number as 'S/N'; the CAST gives a type to a parameter that may arrive
    // null. A new column that must survive both the first save and later ones has to be added here
    // and in ModifySQL.
    upd_.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_VEN.PEDIDO /*PRG# 5123*/"),
        QStringLiteral("  (SEQUENCIAL_PEDIDO, NUMERO_PEDIDO, CODIGO_EMPRESA, DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("   CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO, SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE,"),
        QStringLiteral("   DATA_CHEGADA, DESCONTO_PROMOCIONAL, DESCONTO_CONCEDIDO, DESCONTO_DUPLICATA, DESCONTO_ESPECIAL,"),
        QStringLiteral("   PEDIDO_CLIENTE, OBSERVACAO, OBSERVACAO_NOTA, USUARIO_DIGITACAO, FORMA_PEDIDO, ID_ESPECIE_COBRANCA,"),
        QStringLiteral("   SITUACAO, MERCADO, ORDEM_CARREGAMENTO, SEQUENCIAL_REGIAO_VENDA, DATA_CANCELAMENTO, DATA_ENTREGA,"),
        QStringLiteral("   ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA)"),
        QStringLiteral("VALUES"),
        QStringLiteral("  (:SEQUENCIAL_PEDIDO, :NUMERO_PEDIDO, :CODIGO_EMPRESA, :DATA_EMISSAO, :SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("   :CODIGO_CLIENTE, :SEQUENCIAL_TABELA_PRECO, :SEQUENCIAL_CONDICAO_PAGAMENTO, :CODIGO_REPRESENTANTE,"),
        QStringLiteral("   :DATA_CHEGADA, COALESCE(CAST(:DESCONTO_PROMOCIONAL AS NUMERIC), 0), COALESCE(CAST(:DESCONTO_CONCEDIDO AS NUMERIC), 0), COALESCE(CAST(:DESCONTO_DUPLICATA AS NUMERIC), 0),"),
        QStringLiteral("   COALESCE(CAST(:DESCONTO_ESPECIAL AS NUMERIC), 0), COALESCE(CAST(:PEDIDO_CLIENTE AS VARCHAR), 'S/N'), :OBSERVACAO, :OBSERVACAO_NOTA,"),
        QStringLiteral("   :USUARIO_DIGITACAO, :FORMA_PEDIDO, :ID_ESPECIE_COBRANCA, :SITUACAO, :MERCADO, :ORDEM_CARREGAMENTO,"),
        QStringLiteral("   :SEQUENCIAL_REGIAO_VENDA, :DATA_CANCELAMENTO, :DATA_ENTREGA, :ID_SECAO_COMERCIAL, :ID_EQUIPE_VENDA)"),
    };
    // NUMERO_PEDIDO, CODIGO_EMPRESA, SITUACAO and ORDEM_CARREGAMENTO are not in the list, so a
    // change to them in an existing order is not written by this statement. The row is found by
    // the OLD_ value, the key as it was loaded, and an empty MERCADO becomes 'I', the same default
    // NovoRegistro sets.
    upd_.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_VEN.PEDIDO /*PRG# 5123*/ SET"),
        QStringLiteral("  DATA_EMISSAO = :DATA_EMISSAO, SEQUENCIAL_CATEGORIA_PEDIDO = :SEQUENCIAL_CATEGORIA_PEDIDO,"),
        QStringLiteral("  CODIGO_CLIENTE = :CODIGO_CLIENTE, SEQUENCIAL_TABELA_PRECO = :SEQUENCIAL_TABELA_PRECO,"),
        QStringLiteral("  SEQUENCIAL_CONDICAO_PAGAMENTO = :SEQUENCIAL_CONDICAO_PAGAMENTO, CODIGO_REPRESENTANTE = :CODIGO_REPRESENTANTE,"),
        QStringLiteral("  COMISSAO = COALESCE(CAST(:COMISSAO AS NUMERIC), 0), DATA_CHEGADA = :DATA_CHEGADA, SEQUENCIAL_COTA = :SEQUENCIAL_COTA,"),
        QStringLiteral("  SEQUENCIAL_REDESPACHO = :SEQUENCIAL_REDESPACHO, DESCONTO_PROMOCIONAL = COALESCE(CAST(:DESCONTO_PROMOCIONAL AS NUMERIC), 0),"),
        QStringLiteral("  DESCONTO_CONCEDIDO = COALESCE(CAST(:DESCONTO_CONCEDIDO AS NUMERIC), 0), DESCONTO_DUPLICATA = COALESCE(CAST(:DESCONTO_DUPLICATA AS NUMERIC), 0),"),
        QStringLiteral("  DESCONTO_ESPECIAL = COALESCE(CAST(:DESCONTO_ESPECIAL AS NUMERIC), 0), PEDIDO_CLIENTE = COALESCE(CAST(:PEDIDO_CLIENTE AS VARCHAR), 'S/N'),"),
        QStringLiteral("  PREFERENCIA_FATURAMENTO = :PREFERENCIA_FATURAMENTO, MERCADO = COALESCE(CAST(:MERCADO AS VARCHAR), 'I'),"),
        QStringLiteral("  OBSERVACAO = :OBSERVACAO, OBSERVACAO_NOTA = :OBSERVACAO_NOTA, VALOR_FRETE = :VALOR_FRETE,"),
        QStringLiteral("  CODIGO_NATUREZA_OPERACAO = :CODIGO_NATUREZA_OPERACAO, CODIGO_NATUREZA_REMESSA = :CODIGO_NATUREZA_REMESSA,"),
        QStringLiteral("  USUARIO_DIGITACAO = :USUARIO_DIGITACAO, FORMA_PEDIDO = :FORMA_PEDIDO,"),
        QStringLiteral("  ID_ESPECIE_COBRANCA = :ID_ESPECIE_COBRANCA, SEQUENCIAL_REGIAO_VENDA = :SEQUENCIAL_REGIAO_VENDA,"),
        QStringLiteral("  DATA_CANCELAMENTO = :DATA_CANCELAMENTO, DATA_ENTREGA = :DATA_ENTREGA,"),
        QStringLiteral("  ID_SECAO_COMERCIAL = :ID_SECAO_COMERCIAL, ID_EQUIPE_VENDA = :ID_EQUIPE_VENDA"),
        QStringLiteral(" WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"),
    };
    // Removes the row of the order alone; its items and occurrence are not touched by this
    // statement.
    upd_.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_VEN.PEDIDO /*PRG# 5123*/ WHERE SEQUENCIAL_PEDIDO = :OLD_SEQUENCIAL_PEDIDO"),
    };

    // The three lambdas hold the `this` pointer, so the object must stay at its address for as
    // long as the query is hooked to it.
    q_.AfterOpen = [this](db::DataSet&) { AposAbrir(); };
    q_.OnNewRecord = [this](db::DataSet&) { NovoRegistro(); };
    q_.BeforePost = [this](db::DataSet&) { AntesDeGravar(); };
}

// The query lives longer than this object. Without clearing the hooks, its next open, insert or
// post would call into a destroyed object.
RegrasPedidoDevolucao::~RegrasPedidoDevolucao() {
    q_.AfterOpen = nullptr;
    q_.OnNewRecord = nullptr;
    q_.BeforePost = nullptr;
}

// Without a callback the company is 0, and that value then goes into the new order and into the
// parameter lookup. The callback is asked each time, so a change of company takes effect at the
// next call.
double RegrasPedidoDevolucao::EmpresaDevolucao() const { return empresaDevolucao_ ? empresaDevolucao_() : 0; }

// Shows one order. The parameter is set between close and open so that the new number takes
// effect, and the open triggers AposAbrir. A number that does not exist, or an order whose
// SITUACAO is 'C', gives an empty result.
void RegrasPedidoDevolucao::AbrePedido(double sequencialPedido) {
    q_.Close();
    q_.ParamByName(QStringLiteral("SEQUENCIAL_PEDIDO")).SetAsFloat(sequencialPedido);
    q_.Open();
}

// Runs after every open, once the fields of the result can be reached by name. The formats change
// the display alone: 1234.5 is shown with a thousands separator and two decimals, while the stored
// value stays as it is.
void RegrasPedidoDevolucao::AposAbrir() {
    campo(q_, "VALOR_TOTAL").DisplayFormat = QStringLiteral(",0.00");
    campo(q_, "VALOR_TOTAL_GERAL").DisplayFormat = QStringLiteral(",0.00");
    campo(q_, "TOTAL_PESO").DisplayFormat = QStringLiteral(",0.0");
}

// Runs when the query starts a new record, before the user types anything. The order number is
// drawn from the sequence at this point and not at the save, so an abandoned record leaves a gap
// in the numbering.
void RegrasPedidoDevolucao::NovoRegistro() {
    const double empresa = EmpresaDevolucao();
    // The company may name its own sequence in its parameters; a missing or blank entry falls back
    // to the common one below.
    QString sequencia = BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QStringLiteral("SQ_PEDIDO"),
                                   QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                            .toString()
                            .trimmed();
    if (sequencia.isEmpty()) sequencia = QStringLiteral("Orbex_Ven.SQ_Pedido");
    // The name comes from a parameter row: ProximaSequencia takes it only as a plain or
    // schema-qualified identifier and reads it through a regclass, never as SQL text.
    pedido = ProximaSequencia(sequencia);

    // The same number stays in the member `pedido`, which GravaOcorrenciaPendente uses later to
    // tie the occurrence to this order.
    campo(q_, "SEQUENCIAL_PEDIDO").SetAsFloat(pedido);
    campo(q_, "CODIGO_EMPRESA").SetAsFloat(empresa);
    campo(q_, "USUARIO_DIGITACAO").SetAsString(UsuarioBanco());
    campo(q_, "MERCADO").SetAsString(QStringLiteral("I"));
    campo(q_, "SITUACAO").SetAsString(QStringLiteral("A"));
    // Today by the clock of the workstation, at midnight, so both dates carry no time of day.
    const QDateTime hoje(QDate::currentDate(), QTime(0, 0));
    campo(q_, "DATA_CHEGADA").SetValue(hoje);
    campo(q_, "DATA_EMISSAO").SetValue(hoje);
    campo(q_, "PERCENTUAL_FATURAMENTO").SetAsString(QStringLiteral("0"));
    campo(q_, "PERCENTUAL_RECEBIMENTO").SetAsString(QStringLiteral("0"));
    // The cast to an integer matters: QString::number on a double keeps six significant digits,
    // and 1234567 would become "1.23457e+06".
    campo(q_, "NUMERO_PEDIDO").SetAsString(QString::number(static_cast<qint64>(pedido)));
    campo(q_, "ORDEM_CARREGAMENTO").SetAsFloat(0);

    // A setting that is missing or not a number reads as 0, which leaves the occurrence off.
    v_controla_numeracao_pedido = BuscaConfiguracao(QStringLiteral("controla_numeracao_pedido")).toInt();
    // Written with the order's save (GravaOcorrenciaPendente), so that an order never
    // saved leaves no occurrence.
    ocorrenciaPendente_ = v_controla_numeracao_pedido == 1;
}

// Called by GravaPedido after the order has been written and before the commit, so that order and
// occurrence are kept or lost together.
void RegrasPedidoDevolucao::GravaOcorrenciaPendente() {
    if (!ocorrenciaPendente_) return;
    // Due until a transaction that wrote it commits: after a rollback the order's next
    // save writes it again, and a save repeated in one transaction writes it once.
    db::Query existe(db::Data_Base());
    // The table itself tells whether the occurrence is due: a rollback takes the row away, so this
    // search comes back empty again, which a flag in memory would not show.
    existe.SQL = {QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.OCORRENCIA_PEDIDO WHERE SEQUENCIAL_PEDIDO = :pedido")};
    existe.ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    existe.Open();
    if (!existe.IsEmpty()) return;
    db::Query q(db::Data_Base());
    // The id comes from its own sequence, both status columns start at 0, and both dates take the
    // time of the database server.
    q.SQL = {
        QStringLiteral("INSERT INTO ORBEX_VEN.OCORRENCIA_PEDIDO /*PRG# 5123*/"),
        QStringLiteral("  (ID_OCORRENCIA_PEDIDO, SEQUENCIAL_PEDIDO, CODIGO_EMPRESA, DATA_ULT_ALTERACAO, STATUS_PEDIDO,"),
        QStringLiteral("   USUARIO_ULT_ALT_PEDIDO, STATUS_FATURAMENTO, DATA_PEDIDO)"),
        QStringLiteral("VALUES (NEXTVAL('ORBEX_VEN.SQ_OCORRENCIA_PEDIDO'), :pedido, :empresa, SYSDATE(), 0, :usuario, 0, SYSDATE())"),
    };
    q.ParamByName(QStringLiteral("pedido")).SetAsFloat(pedido);
    q.ParamByName(QStringLiteral("empresa")).SetAsFloat(EmpresaDevolucao());
    q.ParamByName(QStringLiteral("usuario")).SetAsString(UsuarioBanco());
    q.ExecSQL();
}

// Saves the order as one unit. The order of the steps matters: the transaction opens before the
// post so that AntesDeGravar can lock the client, the cached writes follow the checks, and the
// occurrence comes after the order it refers to.
void RegrasPedidoDevolucao::GravaPedido() {
    db::Database& base = q_.GetDatabase();
    try {
        db::Transaction transacao(base);
        // In Browse state there is nothing to post, but changes cached by an earlier post are
        // still sent by ApplyUpdates.
        if (q_.State() == db::DataSetState::Edit || q_.State() == db::DataSetState::Insert) q_.Post();
        q_.ApplyUpdates();
        GravaOcorrenciaPendente();
        transacao.Commit();
        // Marks the cached changes as saved only if this transaction was the one that really
        // committed. Inside an outer transaction they stay pending, because the outer one can
        // still be rolled back.
        if (transacao.Owner()) q_.CommitUpdates();
    } catch (...) {
        // When the failure comes after the post, the record is back in Browse with its changes
        // still cached. Returning to Edit lets the user correct it, and the next save posts again
        // and repeats the checks. If a check aborted the post itself, the state is not Browse and
        // nothing has to be done.
        if (q_.State() == db::DataSetState::Browse && q_.UpdatesPending()) q_.Edit();
        throw;
    }
}

// Runs before every post, for new and changed orders alike. It both checks and completes the
// record, turning the codes typed by the user into the keys that are stored. An abort at any step
// stops the post, but fields set by earlier steps keep their new values, so each step must give
// the same result when the save is tried again.
void RegrasPedidoDevolucao::AntesDeGravar() {
    db::Query& q = q_;
    const bool novo = q.State() == db::DataSetState::Insert;
    const QString usuario = UsuarioBanco();
    // Client, agent and company are read once and used by all the steps below. A step that changed
    // one of these fields would also have to refresh its copy here.
    const QVariant cliente = campo(q, "CODIGO_CLIENTE").AsVariant();
    const QVariant representante = campo(q, "CODIGO_REPRESENTANTE").AsVariant();
    const QVariant empresa = campo(q, "CODIGO_EMPRESA").AsVariant();

    // Within the save's transaction the client's row is held, so that two workstations
    // saving orders of one client check and write one after the other.
    if (q.GetDatabase().InTransaction() && !cliente.isNull()) {
        // What is selected does not matter, only the lock: it belongs to the transaction and not
        // to this query, so it lasts until commit or rollback even though `trava` ends with the
        // block. For that it must run on the same database object as the save.
        db::Query trava(q.GetDatabase());
        abre(trava, {QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.CLIENTE WHERE CODIGO_CLIENTE = :p0 FOR UPDATE")},
             {cliente});
    }

    // 1. The agent's default sale form.
    campo(q, "FORMA_PEDIDO").SetAsString(BuscaCampo(QStringLiteral("ORBEX_FIN.REPRESENTANTE"), QStringLiteral("VENDA_PADRAO"),
                                                    QStringLiteral("CODIGO_REPRESENTANTE"), {}, representante)
                                             .toString());

    // 2. Another order of the client on the server's day.
    if (novo) {
        // TRUNC compares days, so an order dated 00:00 matches a server time of 15:30. The order's
        // own number is excluded so that it never counts as another one.
        const bool outro = existe(
            {QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.PEDIDO"),
             QStringLiteral(" WHERE CODIGO_CLIENTE = :p0 AND TRUNC(DATA_EMISSAO) = TRUNC(CAST(:p1 AS TIMESTAMP))"),
             QStringLiteral("   AND SEQUENCIAL_PEDIDO <> :p2")},
            {cliente, DataHoraServidor(), campo(q, "SEQUENCIAL_PEDIDO").AsVariant()});
        // The question appears only when another order was found, and any answer but Yes,
        // including closing the dialog, aborts.
        if (outro && ui::MessageDlg(QStringLiteral("Já existe pedido para este Cliente nesta mesma data! Deseja continuar?"),
                                    ui::MsgDlgType::Confirmation, ui::mbYesNo) != ui::mrYes)
            db::Abort();
    }

    // 3. The client's latest blocking row.
    if (existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE H"),
                QStringLiteral(" WHERE H.CODIGO_CLIENTE = :p0 AND H.TIPO = 'B'"),
                QStringLiteral("   AND H.DATA = (SELECT MAX(X.DATA) FROM ORBEX_FIN.HISTORICO_BLOQUEIO_CLIENTE X"),
                QStringLiteral("                  WHERE X.CODIGO_CLIENTE = :p0)")},
               {cliente}))
        recusa(QStringLiteral("Não é possível realizar esta operação com um Cliente Bloqueado!"), ui::MsgDlgType::Error);

    // 4. The client is the agent's.
    if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.CLIENTE_REPRESENTANTE"),
                 QStringLiteral(" WHERE CODIGO_CLIENTE = :p0 AND CODIGO_REPRESENTANTE = :p1")},
                {cliente, representante}))
        recusa(QStringLiteral("Esse Cliente não é desse Representante!"), ui::MsgDlgType::Error);

    // 5. Sales region, from the client when the order has none.
    if (semValor(campo(q, "SEQUENCIAL_REGIAO_VENDA"))) {
        // Reached also when the order holds region 0, since semValor counts 0 as empty.
        const QVariant regiao = BuscaCampo(QStringLiteral("ORBEX_FIN.CLIENTE"), QStringLiteral("SEQUENCIAL_REGIAO_VENDA"),
                                           QStringLiteral("CODIGO_CLIENTE"), {}, cliente);
        // A client without a region stops the save here, so the assignment below always has a
        // value to store.
        if (regiao.isNull())
            recusa(QStringLiteral(" Este cliente não tem uma região de venda cadastrada.\n"
                                  " Cadastre uma região para o cliente ou informe uma região \n"
                                  " na tela de seleção de pedidos."),
                   ui::MsgDlgType::Information);
        campo(q, "SEQUENCIAL_REGIAO_VENDA").SetValue(regiao);
    }

    // 6. Sales team.
    if (vFiltro_digitacao_pedido != QLatin1String("E")) {
        // Outside entry by team the order carries no team, and one stored earlier is removed at
        // this save.
        campo(q, "ID_EQUIPE_VENDA").Clear();
    } else {
        // The teams this user may enter orders for. Both branches below start from this text, and
        // the first adds a condition on the team code as :p1.
        const QStringList equipesDoUsuario = {
            QStringLiteral("SELECT /*PRG# 5123*/ E.ID_EQUIPE_VENDA, E.CODIGO_EQUIPE_VENDA, E.DESCRICAO"),
            QStringLiteral("  FROM ORBEX_VEN.EQUIPE_VENDA E"),
            QStringLiteral("  JOIN ORBEX_VEN.EQUIPE_VENDA_USUARIO U ON U.ID_EQUIPE_VENDA = E.ID_EQUIPE_VENDA"),
            QStringLiteral(" WHERE U.USERNAME = :p0"),
        };
        db::Query equipes(db::Data_Base());
        // A team code on the order is checked against the user's teams; without one, the team is
        // taken from the user if there is exactly one to take.
        if (!semValor(campo(q, "CODIGO_EQUIPE_VENDA"))) {
            QStringList sql = equipesDoUsuario;
            sql << QStringLiteral("   AND E.CODIGO_EQUIPE_VENDA = :p1");
            abre(equipes, sql, {usuario, campo(q, "CODIGO_EQUIPE_VENDA").AsVariant()});
            if (equipes.IsEmpty()) {
                // Not done through recusa, because the cursor has to go to the team field between
                // the message and the abort. The callback is optional and is tested before the
                // call.
                ui::MessageDlg(kUsuarioAspas.arg(usuario) + QStringLiteral(" não possui permissão de cadastro de pedidos\n"
                                                                            "na Equipe de Venda informada ou a equipe de venda não existe.\n\n"
                                                                            "Informe uma Equipe de Venda válida!"),
                               ui::MsgDlgType::Information, ui::mbOK);
                if (focaEquipeVenda) focaEquipeVenda();
                db::Abort();
            }
        } else {
            abre(equipes, equipesDoUsuario, {usuario});
            if (equipes.IsEmpty())
                recusa(kUsuarioAspas.arg(usuario) +
                           QStringLiteral(" não possui permissão de cadastro de pedidos\n"
                                          "em nenhuma Equipe de Venda. Complemente o cadastro de Equipe de Vendas por usuários."),
                       ui::MsgDlgType::Information);
            // With several teams the choice is left to the user; taking the first row would put
            // the order in an arbitrary team.
            if (equipes.RecordCount() > 1) {
                ui::MessageDlg(kUsuarioAspas.arg(usuario) +
                                   QStringLiteral(" possui permissão de cadastro de pedidos \n"
                                                  "em várias Equipes de Vendas. Informe a Equipe de Vendas para continuar."),
                               ui::MsgDlgType::Information, ui::mbOK);
                if (focaEquipeVenda) focaEquipeVenda();
                db::Abort();
            }
            campo(q, "CODIGO_EQUIPE_VENDA").SetValue(campo(equipes, "CODIGO_EQUIPE_VENDA").AsVariant());
        }
        // Both branches arrive here with `equipes` on a row the user is allowed to use. The id is
        // what the write statements store; code and description keep the screen in step with it.
        campo(q, "ID_EQUIPE_VENDA").SetValue(campo(equipes, "ID_EQUIPE_VENDA").AsVariant());
        campo(q, "DESCRICAO_EQUIPE_VENDA").SetValue(campo(equipes, "DESCRICAO").AsVariant());
    }

    // 7. Category, by the company's category filter.
    const QVariant filtroCategoria = BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QStringLiteral("FILTRO_CATEGORIA_PEDIDO"),
                                                QStringLiteral("CODIGO_EMPRESA"), {}, empresa);
    // Without a filter, or with one outside 0 to 3, the category is not checked at all.
    if (!filtroCategoria.isNull() && filtroCategoria.toInt() >= 0 && filtroCategoria.toInt() <= 3) {
        const int filtro = filtroCategoria.toInt();
        // PERMISSAO_EMPRESA 0 opens the category to all companies and 1 to those listed for it;
        // any other value matches neither case and the category is refused.
        const QString daEmpresa = QStringLiteral(
            "   AND (C.PERMISSAO_EMPRESA = 0 OR (C.PERMISSAO_EMPRESA = 1 AND EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_EMPRESA E"
            " WHERE E.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND E.CODIGO_EMPRESA = :p1)))");
        const QString doAgente = QStringLiteral(
            "EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_REPRESENTANTE R"
            " WHERE R.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND R.CODIGO_REPRESENTANTE = :p2)");
        const QString doCliente = QStringLiteral(
            "EXISTS (SELECT 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO_CLIENTE L"
            " WHERE L.SEQUENCIAL_CATEGORIA_PEDIDO = C.SEQUENCIAL_CATEGORIA_PEDIDO AND L.CODIGO_CLIENTE = :p3)");
        QString permitida;
        QString mensagem;
        // Filter 0 asks for the agent's categories, 1 for the client's. The default case is
        // reached with 2 and 3 alone, because of the range test above, and accepts either.
        switch (filtro) {
        case 0:
            permitida = doAgente;
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Agente, ou não permitida para a Empresa do Pedido!");
            break;
        case 1:
            permitida = doCliente;
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Cliente, ou não permitida para a Empresa do Pedido!!");
            break;
        default:
            // The brackets are needed because AND binds more tightly than OR: without them, a
            // category of the client would pass whatever the category number or the company.
            permitida = QStringLiteral("(") + doAgente + QStringLiteral(" OR ") + doCliente + QStringLiteral(")");
            mensagem = QStringLiteral("Esta não é uma Categoria válida para o Agente/Cliente, ou não permitida para a Empresa do Pedido!!");
            break;
        }
        // All four values are passed whatever the filter; `abre` leaves out the one the statement
        // does not name, :p3 for filter 0 and :p2 for filter 1.
        if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.CATEGORIA_PEDIDO C"),
                     QStringLiteral(" WHERE C.SEQUENCIAL_CATEGORIA_PEDIDO = :p0"), daEmpresa,
                     QStringLiteral("   AND ") + permitida},
                    {campo(q, "SEQUENCIAL_CATEGORIA_PEDIDO").AsVariant(), empresa, representante, cliente}))
            recusa(mensagem, ui::MsgDlgType::Information);
    }

    // 8. Price table by its number (within the company when tables are per company).
    const bool descentralizada = BuscaCampo(QStringLiteral("ORBEX_VEN.PARAMETROS"), QStringLiteral("TABELA_PRECO_DESCENTRALIZADA"),
                                            QStringLiteral("CODIGO_EMPRESA"), {}, empresa)
                                     .toInt() == 1;
    // With common tables this is an empty string, :p1 disappears from the statements below and the
    // company is not bound.
    const QString daEmpresaTabela = descentralizada ? QStringLiteral("   AND T.CODIGO_EMPRESA = :p1") : QString();
    {
        db::Query tabela(db::Data_Base());
        // If several tables share the number, the sort makes the lowest key win, so repeated saves
        // choose the same one.
        abre(tabela,
             {QStringLiteral("SELECT /*PRG# 5123*/ T.SEQUENCIAL_TABELA_PRECO FROM ORBEX_VEN.TABELA_PRECO T"),
              QStringLiteral(" WHERE T.NUMERO_TABELA = :p0"), daEmpresaTabela,
              QStringLiteral(" ORDER BY T.SEQUENCIAL_TABELA_PRECO")},
             {campo(q, "NUMERO_TABELA").AsVariant(), empresa});
        // The stored key follows the number typed by the user; a number that is not found clears
        // the key instead of leaving that of the previous table.
        campo(q, "SEQUENCIAL_TABELA_PRECO").SetValue(tabela.IsEmpty() ? QVariant() : campo(tabela, "SEQUENCIAL_TABELA_PRECO").AsVariant());
        if (tabelaPrecoHabilitada) {
            QStringList sql = {QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.TABELA_PRECO T"),
                               QStringLiteral("  JOIN ORBEX_VEN.TABELA_PRECO_REPRESENTANTE R ON R.SEQUENCIAL_TABELA_PRECO = T.SEQUENCIAL_TABELA_PRECO"),
                               QStringLiteral(" WHERE T.NUMERO_TABELA = :p0 AND R.CODIGO_REPRESENTANTE = :p2")};
            // The positions follow the parameter names, not the order in the text: the company
            // stays second for :p1 even though its condition is added last or is empty.
            QVariantList valores = {campo(q, "NUMERO_TABELA").AsVariant(), empresa, representante};
            sql << daEmpresaTabela;
            if (!existe(sql, valores))
                recusa(QStringLiteral("Essa Tabela de Preço não pertence a este Representante!"), ui::MsgDlgType::Error);
        }
    }

    // 9. Payment condition by its code, allowed for the client's situation.
    {
        // An unknown payment code should come back as null, and a null key matches no row in the
        // check below, so the order is refused with the same message as a condition that is not
        // allowed.
        const QVariant condicao = BuscaCampo(QStringLiteral("ORBEX_VEN.CONDICAO_PAGAMENTO"), QStringLiteral("SEQUENCIAL_CONDICAO_PAGAMENTO"),
                                             QStringLiteral("CODIGO_CONDICAO_PAGAMENTO"), {},
                                             campo(q, "CODIGO_CONDICAO_PAGAMENTO").AsVariant());
        campo(q, "SEQUENCIAL_CONDICAO_PAGAMENTO").SetValue(condicao);
        if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.CONDICAO_SITUACAO S"),
                     QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.SEQUENCIAL_SITUACAO_CLIENTE = S.SEQUENCIAL_SITUACAO_CLIENTE"),
                     QStringLiteral(" WHERE C.CODIGO_CLIENTE = :p0 AND S.SEQUENCIAL_CONDICAO_PAGAMENTO = :p1")},
                    {cliente, condicao}))
            recusa(QStringLiteral("Esta Condição de Pagamento não é autorizada para este Cliente!"), ui::MsgDlgType::Error);
    }

    // 10. Charging species: the client's own, else the agent's.
    if (especie_pagamento_cliente == 1) {
        // The setting picks one of the two lists and there is no fallback between them: with 1, a
        // species missing from the client's list is refused even if the agent has it.
        if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.ESPECIE_COBRANCA_CLIENTE"),
                     QStringLiteral(" WHERE CODIGO_CLIENTE = :p0 AND ID_ESPECIE_COBRANCA = :p1")},
                    {cliente, campo(q, "ID_ESPECIE_COBRANCA").AsVariant()}))
            recusa(QStringLiteral("Essa Espécie de Pagamento não é autorizada para este Cliente!"), ui::MsgDlgType::Error);
    } else if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.ESPECIE_COBRANCA_REPRES"),
                        QStringLiteral(" WHERE CODIGO_REPRESENTANTE = :p0 AND ID_ESPECIE_COBRANCA = :p1")},
                       {representante, campo(q, "ID_ESPECIE_COBRANCA").AsVariant()})) {
        recusa(QStringLiteral("Essa Espécie de Pagamento não é desse Representante!"), ui::MsgDlgType::Error);
    }

    // 11. Entry by region: the agent serves the order's region (one of the user's own
    // regions unless the user sees every region's orders).
    if (vFiltro_digitacao_pedido == QLatin1String("R")) {
        QStringList sql = {
            QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.REPRESENTANTE R"),
            QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE E ON E.ID_ENTIDADE = R.ID_ENTIDADE"),
            QStringLiteral("  JOIN ORBEX_FIN.REGIAO_REPRESENTANTE RR ON RR.CODIGO_REPRESENTANTE = R.CODIGO_REPRESENTANTE"),
            QStringLiteral("  JOIN ORBEX_FIN.REGIAO_VENDA RV ON RV.ID_REGIAO_VENDA = RR.ID_REGIAO_VENDA"),
            QStringLiteral(" WHERE E.CODIGO_ENTIDADE = :p0 AND RV.ID_REGIAO_VENDA = :p1"),
        };
        // Agent and region fill :p0 and :p1. The region was completed in step 5, so this check has
        // to stay after it.
        QVariantList valores = {campo(q, "CODIGO_ENTIDADE_REPRESENTANTE").AsVariant(), campo(q, "SEQUENCIAL_REGIAO_VENDA").AsVariant()};
        // The user is appended as the third value together with the condition that names :p2,
        // which keeps index and name in step.
        if (visualizarPedidos == 0) {
            sql << QStringLiteral("   AND EXISTS (SELECT 1 FROM ORBEX_FIN.REGIAO_USUARIO U"
                                  " WHERE U.ID_REGIAO_VENDA = RV.ID_REGIAO_VENDA AND U.USUARIO = :p2)");
            valores << usuario;
        }
        if (!existe(sql, valores)) recusa(QStringLiteral("Este não é um agente válido! "), ui::MsgDlgType::Information);
    }

    // 12. The client entity is one of the agent entity's clients.
    if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_FIN.CLIENTE_REPRESENTANTE CR"),
                 QStringLiteral("  JOIN ORBEX_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CR.CODIGO_CLIENTE"),
                 QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE EC ON EC.ID_ENTIDADE = C.ID_ENTIDADE"),
                 QStringLiteral("  JOIN ORBEX_FIN.REPRESENTANTE R ON R.CODIGO_REPRESENTANTE = CR.CODIGO_REPRESENTANTE"),
                 QStringLiteral("  JOIN ORBEX_VEN.ENTIDADE ER ON ER.ID_ENTIDADE = R.ID_ENTIDADE"),
                 QStringLiteral(" WHERE EC.CODIGO_ENTIDADE = :p0 AND ER.CODIGO_ENTIDADE = :p1")},
                {campo(q, "CODIGO_ENTIDADE_CLIENTE").AsVariant(), campo(q, "CODIGO_ENTIDADE_REPRESENTANTE").AsVariant()}))
        recusa(QStringLiteral("Este Cliente não pertence ao Agente informado! "), ui::MsgDlgType::Information);

    // 13. The order goes into the list the manual export offers.
    InsereClausulaIn(0, campo(q, "SEQUENCIAL_PEDIDO").AsFloat());

    // 14. Commercial section: kept only when it is one of the client's.
    const bool temSecoes = existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.SECAO_COMERCIAL_CLIENTE WHERE CODIGO_CLIENTE = :p0")},
                                  {cliente});
    // A client with sections may leave the field empty, but a section that is given must be in the
    // client's list. For a client without sections, whatever the order held is cleared in the else
    // branch, without a message.
    if (temSecoes && !campo(q, "ID_SECAO_COMERCIAL").IsNull()) {
        if (!existe({QStringLiteral("SELECT /*PRG# 5123*/ 1 FROM ORBEX_VEN.SECAO_COMERCIAL_CLIENTE"),
                     QStringLiteral(" WHERE CODIGO_CLIENTE = :p0 AND ID_SECAO_COMERCIAL = :p1")},
                    {cliente, campo(q, "ID_SECAO_COMERCIAL").AsVariant()}))
            recusa(QStringLiteral("Seção inválida para o cliente informado !"), ui::MsgDlgType::Error);
    } else {
        campo(q, "ID_SECAO_COMERCIAL").Clear();
    }
}

}  // namespace outgoing
