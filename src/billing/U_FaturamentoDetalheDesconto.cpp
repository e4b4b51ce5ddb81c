#include "src/billing/U_FaturamentoDetalheDesconto.h"

#include <cmath>
#include <initializer_list>
#include <optional>
#include <utility>

#include "platform/data/Database.h"
#include "platform/data/Format.h"
#include "platform/data/Transaction.h"
#include "platform/ui/Dialogs.h"

#include "src/billing/AcertoAdiantamentos.h"
#include "src/billing/ItemFaturamentoDetalheCalculo.h"
#include "src/billing/U_FaturamentoDetalhe.h"
#include "src/billing/U_FaturamentoEntrada.h"
#include "src/billing/U_ItemFaturamentoDetalhe.h"
#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"

namespace {

const QString kAtencao = QStringLiteral("Atenção");

void executa(const QStringList& sql, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    db::Query q(db::Data_Base());
    q.SQL = sql;
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.ExecSQL();
}

void reabre(db::Query& q, std::initializer_list<std::pair<const char*, QVariant>> parametros) {
    q.Close();
    for (const auto& [nome, valor] : parametros) q.ParamByName(QString::fromLatin1(nome)).SetValue(valor);
    q.Open();
}

double campo(const db::DataSet& d, const char* nome) {
    return d.Active() && !d.IsEmpty() ? d.FieldByName(QString::fromLatin1(nome)).AsFloat() : 0;
}

QString dinheiro(double v) { return db::FormatFloat(QStringLiteral("#,###,##0.00"), v); }

bool editando(const db::DataSet& d) {
    return d.State() == db::DataSetState::Edit || d.State() == db::DataSetState::Insert;
}

}  // namespace

TF_FaturamentoDetalheDesconto::TF_FaturamentoDetalheDesconto(TF_ItemFaturamentoDetalhe* owner)
    : TF_Single_Form5(owner, QStringLiteral("F_FaturamentoDetalheDesconto")),
      Q_Adiantamento(db::Data_Base()),
      Q_TempAdiantamentoNotaEntrada(db::Data_Base()),
      Q_Totais(db::Data_Base()),
      Q_atualizaAdiantamentos(db::Data_Base()),
      Q_CalculaSubTotal(db::Data_Base()),
      Q_Valor_Adiantamento_Lancado(db::Data_Base()),
      item_(*owner),
      detalhe_(*F_FaturamentoDetalhe) {
    CriaConsultas();
    CriaComponentes();
    // 1.
    sql_adiantamento = Q_Adiantamento.SQL.join(QLatin1Char('\n'));
}

TF_FaturamentoDetalheDesconto::~TF_FaturamentoDetalheDesconto() = default;

void TF_FaturamentoDetalheDesconto::CriaConsultas() {
    Q_Adiantamento.Name = QStringLiteral("Q_Adiantamento");
    Q_Adiantamento.SQL = SqlAdiantamentosEmAberto(false);
    Q_Adiantamento.AfterOpen = [this](db::DataSet& d) { Q_AdiantamentoAfterOpen(d); };

    // The staged rows keep whether their key is a payable title (the settlement's save
    // reads it to write the deduction by title or by advance).
    Q_TempAdiantamentoNotaEntrada.Name = QStringLiteral("Q_TempAdiantamentoNotaEntrada");
    Q_TempAdiantamentoNotaEntrada.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ T.CODIGO_EMPENHO, T.VALOR, T.VALOR_MAXIMO, T.TIPO, T.ID_ORDEM_COMPRA_GADO,"),
        QStringLiteral("       T.ID_ADIANTAMENTO_COMPRA_GADO, NVL(T.TITULO_PAGAR, 0) TITULO_PAGAR,"),
        QStringLiteral("       TO_CHAR(T.CODIGO_EMPENHO, 'FM00000000') || ' - ' || E.DESCRICAO EMPENHO,"),
        QStringLiteral("       CASE WHEN T.TIPO = 'FINANCEIRO' THEN 'FINANCEIRO' ELSE 'ORDEM COMPRA - ' || T.TIPO END DESC_TIPO,"),
        QStringLiteral("       (SELECT MAX(A.SEQUENCIAL_TITULO_PAGAR) FROM ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A"),
        QStringLiteral("         WHERE A.SEQUENCIAL_TITULO_PAGAR = T.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("            OR A.ID_ADIANTAMENTO_COMPRA_GADO = T.ID_ADIANTAMENTO_COMPRA_GADO) SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       SUM(T.VALOR) OVER () VALOR_TOTAL"),
        QStringLiteral("  FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral("  LEFT JOIN ORBEX_GER.EMPENHO E ON E.CODIGO_EMPENHO = T.CODIGO_EMPENHO"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral(" ORDER BY T.ID_ADIANTAMENTO_COMPRA_GADO"),
    };
    Q_TempAdiantamentoNotaEntrada.CachedUpdates = true;
    Q_TempAdiantamentoNotaEntrada.AfterOpen = [this](db::DataSet& d) { Q_TempAdiantamentoNotaEntradaAfterOpen(d); };
    Q_TempAdiantamentoNotaEntrada.BeforePost = [this](db::DataSet& d) { Q_TempAdiantamentoNotaEntradaBeforePost(d); };
    Q_TempAdiantamentoNotaEntrada.AfterPost = [this](db::DataSet& d) { Q_TempAdiantamentoNotaEntradaAfterPost(d); };

    Q_Totais.Name = QStringLiteral("Q_Totais");
    Q_Totais.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/"),
        QStringLiteral("       NVL(SUM(CASE WHEN NVL(T.TIPO, ' ') NOT IN ('COMPRA', 'FINANCEIRO') THEN T.VALOR END), 0) ADIANTAMENTO_ICMS,"),
        QStringLiteral("       NVL(SUM(CASE WHEN T.TIPO IN ('COMPRA', 'FINANCEIRO') THEN T.VALOR END), 0) ADIANTAMENTO_COMPRA"),
        QStringLiteral("  FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA T"),
        QStringLiteral(" WHERE T.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
    };

    Q_atualizaAdiantamentos.Name = QStringLiteral("Q_atualizaAdiantamentos");
    Q_atualizaAdiantamentos.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(ANE.VALOR), 0) VALOR_ADIANTAMENTO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral(" WHERE ANE.SEQUENCIAL_NOTA_ENTRADA IN (SELECT ANF.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO_NOTA_FISCAL ANF"),
        QStringLiteral("                                        WHERE ANF.ID_ACERTO = :id_acerto"),
        QStringLiteral("                                       UNION"),
        QStringLiteral("                                       SELECT AC.SEQUENCIAL_NOTA_ENTRADA FROM ORBEX_PEC.ACERTO AC"),
        QStringLiteral("                                        WHERE AC.ID_ACERTO = :id_acerto)"),
    };

    Q_CalculaSubTotal.Name = QStringLiteral("Q_CalculaSubTotal");
    Q_CalculaSubTotal.SQL = SqlCalculaSubTotal();

    Q_Valor_Adiantamento_Lancado.Name = QStringLiteral("Q_Valor_Adiantamento_Lancado");
    Q_Valor_Adiantamento_Lancado.SQL = {
        QStringLiteral("SELECT /*PRG# 3321*/ NVL(SUM(ANE.VALOR), 0) VALOR_ADIANTAMENTO_LANCADO"),
        QStringLiteral("  FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA ANE"),
        QStringLiteral("  JOIN ORBEX_PEC.ADIANTAMENTO_COMPRA_GADO A ON NVL(A.CODIGO_EMPENHO, 0) = NVL(ANE.CODIGO_EMPENHO, 0)"),
        QStringLiteral("       AND (A.ID_ADIANTAMENTO_COMPRA_GADO = ANE.ID_ADIANTAMENTO_COMPRA_GADO"),
        QStringLiteral("            OR A.SEQUENCIAL_TITULO_PAGAR = ANE.SEQUENCIAL_TITULO_PAGAR)"),
        QStringLiteral(" WHERE A.ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado"),
        QStringLiteral("   AND ANE.SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
    };
}

void TF_FaturamentoDetalheDesconto::CriaComponentes() {
    SetCaption(QStringLiteral("Parâmetros para o Acerto"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(700, 520);
    B_Sair->SetVisible(false);
    SpeedButton1 = forms::CriaBotaoBarra(ToolBar1, QStringLiteral("SpeedButton1"), QStringLiteral("&Ok"),
                                         QStringLiteral("Confirma o lançamento do adiantamento"), forms::Glifo::OK,
                                         forms::OrdemSair - 1);
    SpeedButton1->OnClick = [this](ui::TObject* s) { B_SairClick(s); };

    GroupBox1 = new ui::TGroupBox(this, QStringLiteral("GroupBox1"));
    GroupBox1->SetCaption(QStringLiteral("Adiantamentos - Ordem de Compra"));
    GroupBox1->SetBounds(8, 40, 684, 200);
    DBGrid1 = new ui::TDBGrid(GroupBox1, QStringLiteral("DBGrid1"));
    DBGrid1->SetBounds(8, 18, 580, 174);
    DBGrid1->SetOptions(DBGrid1->Options() | ui::dgMultiSelect);
    DBGrid1->SetReadOnly(true);
    DBGrid1->AddColumn(QStringLiteral("CHAVE"), QStringLiteral("Chave Título Pagar"), 100)->SetDisplayFormat(QStringLiteral("0"));
    DBGrid1->AddColumn(QStringLiteral("DESCRICAO_EMPENHO"), QStringLiteral("Conta Contábil"), 170);
    DBGrid1->AddColumn(QStringLiteral("Valor"), QStringLiteral("Valor"), 80);
    DBGrid1->AddColumn(QStringLiteral("RESSARCIMENTO_ABERTO"), QStringLiteral("Ressarcimento em Aberto"), 80);
    DBGrid1->AddColumn(QStringLiteral("DESC_TIPO"), QStringLiteral("Tipo"), 130);
    DBGrid1->SetDataSource(&DS_Adiantamento);
    SpeedButton2 = new ui::TSpeedButton(GroupBox1, QStringLiteral("SpeedButton2"));
    SpeedButton2->SetCaption(QStringLiteral("&Adiciona"));
    SpeedButton2->SetBounds(596, 18, 80, 25);
    SpeedButton3 = new ui::TSpeedButton(GroupBox1, QStringLiteral("SpeedButton3"));
    SpeedButton3->SetCaption(QStringLiteral("&Remove"));
    SpeedButton3->SetBounds(596, 48, 80, 25);

    GroupBox2 = new ui::TGroupBox(this, QStringLiteral("GroupBox2"));
    GroupBox2->SetCaption(QStringLiteral("Adiantamentos - Nota Fiscal de Entrada"));
    GroupBox2->SetBounds(8, 244, 684, 180);
    DBGrid2 = new ui::TDBGrid(GroupBox2, QStringLiteral("DBGrid2"));
    DBGrid2->SetBounds(8, 18, 668, 154);
    DBGrid2->SetOptions(DBGrid2->Options() | ui::dgMultiSelect);
    ui::TColumn* chave = DBGrid2->AddColumn(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO"), QStringLiteral("Chave Título Pagar"), 110);
    chave->SetReadOnly(true);
    chave->SetDisplayFormat(QStringLiteral("0"));
    DBGrid2->AddColumn(QStringLiteral("EMPENHO"), QStringLiteral("Conta Contábil"), 240)->SetReadOnly(true);
    DBGrid2->AddColumn(QStringLiteral("VALOR"), QStringLiteral("Valor"), 100);
    DBGrid2->AddColumn(QStringLiteral("DESC_TIPO"), QStringLiteral("Tipo"), 160)->SetReadOnly(true);
    DBGrid2->SetDataSource(&DS_TempAdiantamentoNotaEntrada);

    GroupBox3 = new ui::TGroupBox(this, QStringLiteral("GroupBox3"));
    GroupBox3->SetCaption(QStringLiteral("Parâmetros para o Acerto"));
    GroupBox3->SetBounds(8, 428, 684, 84);
    Label1 = new ui::TLabel(GroupBox3, QStringLiteral("Label1"));
    Label1->SetCaption(QStringLiteral("Despesa"));
    Label1->SetBounds(12, 22, 120, 16);
    NumEdit1 = new ui::TNumEdit(GroupBox3, QStringLiteral("NumEdit1"));
    NumEdit1->SetBounds(12, 42, 140, 24);
    Label2 = new ui::TLabel(GroupBox3, QStringLiteral("Label2"));
    Label2->SetCaption(QStringLiteral("Adiantamento de ICMS"));
    Label2->SetBounds(172, 22, 160, 16);
    NumEdit2 = new ui::TNumEdit(GroupBox3, QStringLiteral("NumEdit2"));
    NumEdit2->SetBounds(172, 42, 140, 24);
    NumEdit2->SetReadOnly(true);
    Label3 = new ui::TLabel(GroupBox3, QStringLiteral("Label3"));
    Label3->SetCaption(QStringLiteral("Adiantamento de Compra"));
    Label3->SetBounds(332, 22, 160, 16);
    NumEdit3 = new ui::TNumEdit(GroupBox3, QStringLiteral("NumEdit3"));
    NumEdit3->SetBounds(332, 42, 140, 24);
    NumEdit3->SetReadOnly(true);
    for (ui::TNumEdit* e : {NumEdit1, NumEdit2, NumEdit3}) e->SetDisplayFormat(QStringLiteral("##,###,##0.00"));

    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    DBGrid1->OnDblClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    DBGrid2->OnDblClick = [this](ui::TObject* s) { SpeedButton3Click(s); };
    DBGrid2->OnExit = [this](ui::TObject* s) { DBGrid2Exit(s); };
    DBGrid2->OnColExit = [this](ui::TObject* s) { DBGrid2ColExit(s); };
    DBGrid2->OnKeyPress = [this](ui::TObject* s, QChar& k) { DBGrid2KeyPress(s, k); };
    OnCloseQuery = [this](ui::TObject* s, bool& c) { FormCloseQuery(s, c); };
}

QVariant TF_FaturamentoDetalheDesconto::NotaEntradaAtual() const {
    const db::Query& notas = item_.Q_AcertoNotaFiscal;
    if (notas.Active() && !notas.IsEmpty() && !notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).IsNull())
        return notas.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
    return detalhe_.Q_Acerto.FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).Value();
}

// ---------------------------------------------------------------------------------------
// Opening.

void TF_FaturamentoDetalheDesconto::FormShow(ui::TObject* Sender) {
    // 2.
    TF_Single_Form5::FormShow(Sender);
    confirmado = false;
    if (situacao_lote.isEmpty()) situacao_lote = QStringLiteral("C");
    if (NumEdit1->CanFocus()) NumEdit1->SetFocus();
    // 3.
    AbreListas();
    // 4. A group whose staged total is 0 keeps no rows.
    const QVariant ordem = detalhe_.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    bool apagou = false;
    if (NumEdit2->Value() == 0) {
        executa({QStringLiteral("delete /*PRG# 3321*/ from orbex_pec.temp_adiantamento_nota_entrada"),
                 QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado and nvl(tipo, ' ') not in ('COMPRA', 'FINANCEIRO')")},
                {{"id_ordem_compra_gado", ordem}});
        apagou = true;
    }
    if (NumEdit3->Value() == 0) {
        executa({QStringLiteral("delete /*PRG# 3321*/ from orbex_pec.temp_adiantamento_nota_entrada"),
                 QStringLiteral(" where id_ordem_compra_gado = :id_ordem_compra_gado and tipo in ('COMPRA', 'FINANCEIRO')")},
                {{"id_ordem_compra_gado", ordem}});
        apagou = true;
    }
    if (apagou) AbreListas();
}

void TF_FaturamentoDetalheDesconto::AbreListas() {
    const db::Query& principal = detalhe_.Principal().MainTable;
    const QVariant ordem = principal.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    Q_Adiantamento.SQL = sql_adiantamento.isEmpty() ? Q_Adiantamento.SQL : sql_adiantamento.split(QLatin1Char('\n'));
    reabre(Q_Adiantamento, {{"ID_ORDEM_COMPRA_GADO", ordem},
                            {"codigo_fornecedor", FornecedorPecuarista(principal.FieldByName(QStringLiteral("Código Pecuarista")).Value())},
                            {"codigo_empresa", principal.FieldByName(QStringLiteral("Empresa")).Value()}});
    reabre(Q_TempAdiantamentoNotaEntrada, {{"id_ordem_compra_gado", ordem}});
    reabre(Q_Totais, {{"id_ordem_compra_gado", ordem}});
    NumEdit2->SetValue(campo(Q_Totais, "ADIANTAMENTO_ICMS"));
    NumEdit3->SetValue(campo(Q_Totais, "ADIANTAMENTO_COMPRA"));
    HabilitaBotoes();
}

void TF_FaturamentoDetalheDesconto::HabilitaBotoes() {
    SpeedButton2->SetEnabled(!Q_Adiantamento.IsEmpty());
    SpeedButton3->SetEnabled(!Q_TempAdiantamentoNotaEntrada.IsEmpty());
}

void TF_FaturamentoDetalheDesconto::Q_AdiantamentoAfterOpen(db::DataSet& DataSet) {
    for (const char* nome : {"Valor", "RESSARCIMENTO_ABERTO", "VALOR_TOTAL"})
        DataSet.FieldByName(QString::fromLatin1(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoNotaEntradaAfterOpen(db::DataSet& DataSet) {
    for (const char* nome : {"VALOR", "VALOR_MAXIMO", "VALOR_TOTAL"})
        DataSet.FieldByName(QString::fromLatin1(nome)).DisplayFormat = QStringLiteral("##,###,##0.00");
}

// ---------------------------------------------------------------------------------------
// Choosing.

void TF_FaturamentoDetalheDesconto::SpeedButton2Click(ui::TObject*) {
    if (!SpeedButton2->Enabled() || Q_Adiantamento.IsEmpty()) return;
    const QVariant ordem = detalhe_.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    std::vector<db::Bookmark> linhas = DBGrid1->SelectedRows();
    if (linhas.empty()) linhas.push_back(Q_Adiantamento.GetBookmark());
    // Each row is staged on its own: a refusal stops at that row and the rows before it
    // stay staged.
    struct Escolha {
        QVariant chave, empenho, tipo, titulo, tituloPagar;
        double valor, ressarcimento;
    };
    std::vector<Escolha> escolhas;
    for (const db::Bookmark& b : linhas) {
        Q_Adiantamento.GotoBookmark(b);
        auto v = [&](const char* n) { return Q_Adiantamento.FieldByName(QString::fromLatin1(n)).Value(); };
        escolhas.push_back({v("CHAVE"), v("CODIGO_EMPENHO"), v("Tipo"), v("SEQUENCIAL_TITULO_PAGAR"), v("TITULO_PAGAR"),
                            campo(Q_Adiantamento, "Valor"), campo(Q_Adiantamento, "RESSARCIMENTO_ABERTO")});
    }
    try {
        for (const Escolha& e : escolhas) {
            // 1.
            db::Query existe(db::Data_Base());
            existe.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ 1 EXISTE FROM ORBEX_PEC.ADIANTAMENTO_NOTA_ENTRADA"),
                          QStringLiteral(" WHERE SEQUENCIAL_NOTA_ENTRADA = :sequencial_nota_entrada"),
                          QStringLiteral("   AND SEQUENCIAL_TITULO_PAGAR = :chave"),
                          QStringLiteral("UNION"),
                          QStringLiteral("SELECT 1 FROM ORBEX_PEC.TEMP_ADIANTAMENTO_NOTA_ENTRADA"),
                          QStringLiteral(" WHERE ID_ADIANTAMENTO_COMPRA_GADO = :chave")};
            existe.ParamByName(QStringLiteral("sequencial_nota_entrada")).SetValue(NotaEntradaAtual());
            existe.ParamByName(QStringLiteral("chave")).SetValue(e.chave);
            existe.Open();
            if (!existe.IsEmpty()) {
                ui::MessageBox(QStringLiteral("Este adiantamento já foi adicionado parcialmente neste Acerto! Exclua e efetue um "
                                              "único lançamento com o valor total."),
                               kAtencao, ui::MB_ICONWARNING);
                db::Abort();
            }
            // 2.-4. Each advance is staged as a row of its own, up to its balance: adding
            // a second advance of the same account never rewrites the first one's value.
            Adiantamento_compra_gado = e.chave.toString();
            // The payable title must be paid; an ICMS advance may wait until its due date.
            if (!e.titulo.isNull()) {
                db::Query titulo(db::Data_Base());
                titulo.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ DATA_BAIXA, DATA_VENCIMENTO FROM ORBEX_FIN.TITULO_PAGAR"),
                              QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :sequencial_titulo_pagar")};
                titulo.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(e.titulo);
                titulo.Open();
                const bool pago = !titulo.IsEmpty() && !titulo.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull();
                if (!pago) {
                    if (!e.tipo.toString().contains(QLatin1String("ICMS"))) {
                        ui::MessageDlg(QStringLiteral("O adiantamento não está liquidado! Efetue a liquidação deste título para "
                                                      "poder inclui-lo no acerto!"),
                                       ui::MsgDlgType::Error, ui::mbOK);
                        db::Abort();
                    }
                    const QDate vencimento =
                        titulo.IsEmpty() ? QDate() : titulo.FieldByName(QStringLiteral("DATA_VENCIMENTO")).AsDateTime().date();
                    if (vencimento.isValid() && vencimento < DataHoraServidor().date()) {
                        ui::MessageDlg(QStringLiteral("O adiantamento está vencido! Efetue a liquidação do título ") +
                                           e.chave.toString() + QStringLiteral(" para poder inclui-lo no acerto!"),
                                       ui::MsgDlgType::Error, ui::mbOK);
                        db::Abort();
                    }
                }
            }
            executa({QStringLiteral(" INSERT INTO orbex_pec.temp_adiantamento_nota_entrada "),
                     QStringLiteral("   (codigo_empenho, valor, valor_maximo, tipo, id_ordem_compra_gado,"),
                     QStringLiteral("    id_adiantamento_compra_gado, titulo_pagar, sequencial_titulo_pagar)"),
                     QStringLiteral(" VALUES (:codigo_empenho, :valor, :valor, :tipo, :id_ordem_compra_gado,"),
                     QStringLiteral("    :id_adiantamento_compra_gado, :titulo_pagar, :sequencial_titulo_pagar)")},
                    {{"codigo_empenho", e.empenho},
                     {"valor", e.valor - e.ressarcimento},
                     {"tipo", e.tipo},
                     {"id_ordem_compra_gado", ordem},
                     {"id_adiantamento_compra_gado", e.chave},
                     {"titulo_pagar", e.tituloPagar},
                     {"sequencial_titulo_pagar", e.titulo}});
        }
    } catch (...) {
        AbreListas();
        throw;
    }
    // 5.
    AbreListas();
}

void TF_FaturamentoDetalheDesconto::SpeedButton3Click(ui::TObject*) {
    if (!SpeedButton3->Enabled() || Q_TempAdiantamentoNotaEntrada.IsEmpty()) return;
    std::vector<db::Bookmark> linhas = DBGrid2->SelectedRows();
    if (linhas.empty()) linhas.push_back(Q_TempAdiantamentoNotaEntrada.GetBookmark());
    struct Linha {
        QVariant empenho, tipo, ordem, chave;
        bool titulo;
    };
    std::vector<Linha> remover;
    for (const db::Bookmark& b : linhas) {
        Q_TempAdiantamentoNotaEntrada.GotoBookmark(b);
        auto v = [&](const char* n) { return Q_TempAdiantamentoNotaEntrada.FieldByName(QString::fromLatin1(n)).Value(); };
        remover.push_back({v("CODIGO_EMPENHO"), v("TIPO"), v("ID_ORDEM_COMPRA_GADO"), v("ID_ADIANTAMENTO_COMPRA_GADO"),
                           campo(Q_TempAdiantamentoNotaEntrada, "TITULO_PAGAR") == 1});
    }
    for (const Linha& l : remover) {
        // 1.
        executa({QStringLiteral("delete /*PRG# 3321*/ from orbex_pec.temp_adiantamento_nota_entrada"),
                 QStringLiteral(" where nvl(codigo_empenho, 0) = nvl(:codigo_empenho, 0) and tipo = :tipo"),
                 QStringLiteral("   and id_ordem_compra_gado = :id_ordem_compra_gado"),
                 QStringLiteral("   and id_adiantamento_compra_gado = :id_adiantamento_compra_gado")},
                {{"codigo_empenho", l.empenho}, {"tipo", l.tipo}, {"id_ordem_compra_gado", l.ordem},
                 {"id_adiantamento_compra_gado", l.chave}});
        // 2.
        if (!l.titulo) continue;
        executa({QStringLiteral("delete /*PRG# 3321*/ from orbex_mat.vencimentos_nota"),
                 QStringLiteral(" where sequencial_titulo_pagar = :sequencial_titulo_pagar"),
                 QStringLiteral("   and sequencial_nota_entrada = :sequencial_nota_entrada")},
                {{"sequencial_titulo_pagar", l.chave}, {"sequencial_nota_entrada", NotaEntradaAtual()}});
        db::Query q(db::Data_Base());
        q.SQL = {QStringLiteral("SELECT COUNT(*) QTD FROM Orbex_Fin.Titulo_Pagar "),
                 QStringLiteral(" WHERE sequencial_titulo_pagar = :sequencial_titulo_pagar AND sequencial_nota_entrada IS NOT NULL")};
        q.ParamByName(QStringLiteral("sequencial_titulo_pagar")).SetValue(l.chave);
        q.Open();
        if (q.FieldByName(QStringLiteral("QTD")).AsInteger() > 0)
            executa({QStringLiteral("Update Orbex_Fin.Titulo_Pagar set sequencial_nota_entrada = null "),
                     QStringLiteral(" where sequencial_titulo_pagar = :sequencial_titulo_pagar")},
                    {{"sequencial_titulo_pagar", l.chave}});
    }
    // 3.
    AbreListas();
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoNotaEntradaBeforePost(db::DataSet& DataSet) {
    const double informado = DataSet.FieldByName(QStringLiteral("VALOR")).AsFloat();
    const double maximo = DataSet.FieldByName(QStringLiteral("VALOR_MAXIMO")).AsFloat();
    if (informado > maximo) {
        ui::MessageBox(QStringLiteral("Operação não permitida! O Valor informado ") + dinheiro(informado) +
                           QStringLiteral(" é maior que o valor máximo ") + dinheiro(maximo) +
                           QStringLiteral(" (Valor - Ressarcimento em Aberto)."),
                       kAtencao, ui::MB_ICONWARNING);
        db::Abort();
    }
}

void TF_FaturamentoDetalheDesconto::Q_TempAdiantamentoNotaEntradaAfterPost(db::DataSet& DataSet) {
    executa({QStringLiteral("update /*PRG# 3321*/ orbex_pec.temp_adiantamento_nota_entrada set valor = :valor"),
             QStringLiteral(" where nvl(codigo_empenho, 0) = nvl(:old_codigo_empenho, 0)"),
             QStringLiteral("   and id_adiantamento_compra_gado = :old_id_adiantamento_compra_gado")},
            {{"valor", DataSet.FieldByName(QStringLiteral("VALOR")).Value()},
             {"old_codigo_empenho", DataSet.FieldByName(QStringLiteral("CODIGO_EMPENHO")).OldValue()},
             {"old_id_adiantamento_compra_gado", DataSet.FieldByName(QStringLiteral("ID_ADIANTAMENTO_COMPRA_GADO")).OldValue()}});
    AbreListas();
}

void TF_FaturamentoDetalheDesconto::PostaValorPendente() {
    db::Query& t = Q_TempAdiantamentoNotaEntrada;
    if (t.State() == db::DataSetState::Edit && !t.FieldByName(QStringLiteral("VALOR")).IsNull()) t.Post();
}

void TF_FaturamentoDetalheDesconto::DBGrid2Exit(ui::TObject*) { PostaValorPendente(); }

void TF_FaturamentoDetalheDesconto::DBGrid2ColExit(ui::TObject*) {
    if (DBGrid2->SelectedColumn() != nullptr &&
        DBGrid2->SelectedColumn()->FieldName().compare(QLatin1String("VALOR"), Qt::CaseInsensitive) == 0)
        PostaValorPendente();
}

void TF_FaturamentoDetalheDesconto::DBGrid2KeyPress(ui::TObject*, QChar& Key) {
    if (Key == QChar(13) && editando(Q_TempAdiantamentoNotaEntrada)) Q_TempAdiantamentoNotaEntrada.Post();
}

// ---------------------------------------------------------------------------------------
// Ok.

void TF_FaturamentoDetalheDesconto::B_SairClick(ui::TObject*) {
    db::Query& a = detalhe_.Q_Acerto;
    db::Query& t = Q_TempAdiantamentoNotaEntrada;
    db::Database& base = db::Data_Base();
    const db::Query& principal = detalhe_.Principal().MainTable;
    const QVariant ordem = principal.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    confirmado = false;
    // 1.
    if (t.State() == db::DataSetState::Insert && t.FieldByName(QStringLiteral("VALOR")).AsFloat() == 0) t.Cancel();
    // 2.
    reabre(Q_atualizaAdiantamentos, {{"id_acerto", a.FieldByName(QStringLiteral("ID_ACERTO")).Value()}});
    if (!editando(a)) a.Edit();
    a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).SetAsFloat(campo(Q_atualizaAdiantamentos, "VALOR_ADIANTAMENTO"));
    // 3.
    PostaValorPendente();
    const double despesa = a.FieldByName(QStringLiteral("VALOR_DESPESAS")).AsFloat() + NumEdit1->Value();
    const double adiantamentoAcerto = a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO")).AsFloat();
    const double compraAcerto = a.FieldByName(QStringLiteral("ADIANTAMENTO_COMPRA")).AsFloat();
    const double icmsOrigem = a.FieldByName(QStringLiteral("ICMS_ORIGEM")).AsFloat();
    const double adiantamentoIcms = NumEdit2->Value() + (adiantamentoAcerto - compraAcerto);
    const double adiantamentoCompra = NumEdit3->Value() + compraAcerto;
    double icmsFrete = adiantamentoIcms > 0 && icmsOrigem > 0 ? adiantamentoIcms - icmsOrigem : 0;
    if (icmsFrete < 0) icmsFrete = 0;
    const bool pj = a.FieldByName(QStringLiteral("ACERTO_PESSOA_JURIDICA")).AsInteger() == 1;
    const double adiantamentoPJ =
        pj ? valorAdiantamentoNotaFiscalPessoaJuridica(a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(),
                                                       NotaEntradaAtual().toDouble()) +
                 NumEdit3->Value()
           : 0;
    // 4.
    if (despesa + adiantamentoCompra + adiantamentoIcms <= 0) {
        confirmado = true;
        return;
    }
    // 5. Inside the settlement's own transaction when the detail runs this in one.
    std::optional<db::Transaction> transacao;
    try {
        // 5.1
        const QString uf = item_.UFPropriedade();
        item_.ReabreQuantidadeItens(a.FieldByName(QStringLiteral("ID_ACERTO")).AsFloat(), detalhe_.NumeroLote,
                                    a.FieldByName(QStringLiteral("ID_PROPRIEDADE_RURAL")).Value());
        db::Query livre(db::Data_Base());
        livre.SQL = {QStringLiteral(" SELECT /*PRG #3331*/ NVL(FUNRURAL_LIVRE,0) FUNRURAL_LIVRE"),
                     QStringLiteral("   FROM ORBEX_PEC.ORDEM_COMPRA_GADO WHERE ID_ORDEM_COMPRA_GADO = :id_ordem_compra_gado")};
        livre.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(ordem);
        livre.Open();
        const bool funruralLivre = campo(livre, "FUNRURAL_LIVRE") == 1;
        db::Query parametros(db::Data_Base());
        parametros.SQL = {QStringLiteral("SELECT /*PRG# 3321*/ NVL(P.AGRUPAR_ITENS_VALOR_UNITARIO, 0) AGRUPAR_ITENS_VALOR_UNITARIO,"),
                          QStringLiteral("       ORBEX_PEC.PKG_ACERTO__IMPRIME_DESPESAS_ACESSORIAS(:id_ordem_compra_gado) IMPRIME_DESPESAS_ACESSORIAS"),
                          QStringLiteral("  FROM DUAL LEFT JOIN ORBEX_PEC.PARAMETROS P ON P.CODIGO_EMPRESA = :codigo_empresa")};
        parametros.ParamByName(QStringLiteral("id_ordem_compra_gado")).SetValue(ordem);
        parametros.ParamByName(QStringLiteral("codigo_empresa")).SetValue(principal.FieldByName(QStringLiteral("Empresa")).Value());
        parametros.Open();
        // 5.2 The batches already in the settlement (the current one among them).
        Q_CalculaSubTotal.Close();
        auto p = [&](const char* nome, const QVariant& v) { Q_CalculaSubTotal.ParamByName(QString::fromLatin1(nome)).SetValue(v); };
        p("ID_LOTE_ABATE", detalhe_.NumeroLote);
        p("SITUACAO", 1);
        p("ADIANTAMENTO_ICMS", icmsOrigem + icmsFrete);
        p("ALIQUOTA_FUNRURAL", funruralLivre ? 0.0 : a.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).AsFloat());
        p("UF", uf);
        p("DESPESA", despesa);
        p("ID_ACERTO", a.FieldByName(QStringLiteral("ID_ACERTO")).Value());
        p("QUANTIDADE_ITEM", campo(item_.Q_Quantidade_Itens, "QUANTIDADE_ITEM"));
        p("CODIGO_EMPRESA", principal.FieldByName(QStringLiteral("Empresa")).Value());
        p("VALOR_INCENTIVO", a.FieldByName(QStringLiteral("VALOR_INCENTIVO")).AsFloat());
        p("RATEAR_ITENS_VALOR_UN", campo(parametros, "AGRUPAR_ITENS_VALOR_UNITARIO"));
        Q_CalculaSubTotal.Open();
        const double bruto = campo(Q_CalculaSubTotal, "SUBTOTAL_NOTA");
        const double funrural = campo(Q_CalculaSubTotal, "FUNRURAL");
        // 5.3
        double liquido = bruto - adiantamentoCompra;
        if (campo(parametros, "IMPRIME_DESPESAS_ACESSORIAS") == 1 && adiantamentoIcms > 0) liquido -= adiantamentoIcms;
        // 5.4
        detalhe_.gerando_acerto = true;
        detalhe_.situacao_acerto = QStringLiteral("A");
        transacao.emplace(base);
        if (!editando(a)) a.Edit();
        if (funruralLivre) a.FieldByName(QStringLiteral("ALIQUOTA_FUNRURAL")).SetAsFloat(0);
        // 5.5
        auto recusa = [&](const QString& texto) {
            a.Cancel();
            a.Edit();
            throw db::EDatabaseError(texto);
        };
        const QString ajuste = QStringLiteral("! Ajuste a coluna \"Valor\" em Adiantamentos - Nota Fiscal de Entrada");
        if (pj) {
            const double valorNota = campo(item_.Q_AcertoNotaFiscal, "VALOR");
            const double valorLiquido = a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
            const QString inicio = QStringLiteral("Operação não permitida! O Valor do Adiantamento (") + dinheiro(adiantamentoPJ) +
                                   QStringLiteral(") é maior que o Valor da Nota Fiscal Pessoa Jurídica (") + dinheiro(valorNota);
            if (adiantamentoPJ > valorNota) recusa(inicio + QStringLiteral(")") + ajuste);
            if (adiantamentoPJ > valorLiquido)
                recusa(inicio + QStringLiteral(") e/ou maior que o valor liquido do Acerto (") + dinheiro(valorLiquido) +
                       QStringLiteral(")") + ajuste);
        } else if (detalhe_.Redonda(2, bruto + despesa) <
                   detalhe_.Redonda(2, adiantamentoCompra + adiantamentoIcms + despesa)) {
            QString texto = QStringLiteral("Operação não permitida! O Valor do Adiantamento (") +
                            dinheiro(adiantamentoCompra + adiantamentoIcms) + QStringLiteral(")");
            if (despesa != 0) texto += QStringLiteral(" mais o Valor das Despesas (") + dinheiro(despesa) + QStringLiteral(")");
            recusa(texto + QStringLiteral(" é maior que o Valor Bruto do Acerto (") + dinheiro(bruto) + QStringLiteral(")") + ajuste);
        }
        // 5.6
        a.FieldByName(QStringLiteral("VALOR_BRUTO")).SetAsFloat(bruto);
        a.FieldByName(QStringLiteral("VALOR_ADIANTAMENTO"))
            .SetAsFloat(adiantamentoAcerto + adiantamentoCompra + (adiantamentoIcms > 0 ? adiantamentoIcms : 0));
        a.FieldByName(QStringLiteral("ICMS_ORIGEM_FRETE")).SetAsFloat(icmsFrete);
        a.FieldByName(QStringLiteral("VALOR_LIQUIDO")).SetAsFloat(liquido);
        a.FieldByName(QStringLiteral("VALOR_DESPESAS")).SetAsFloat(despesa);
        a.FieldByName(QStringLiteral("VALOR_FUNRURAL")).SetAsFloat(funrural);
        a.FieldByName(QStringLiteral("ADIANTAMENTO_COMPRA")).SetAsFloat(adiantamentoCompra);
        a.Post();
        a.ApplyUpdates();
        transacao->Commit();
        a.CommitUpdates();
        a.Edit();
        detalhe_.gerando_acerto = false;
        // 5.7
        item_.ReabreAdiantamentosNotaEntrada();
        detalhe_.desconto_pf = NumEdit1->Value();
        detalhe_.adiantamento = NumEdit2->Value();
        detalhe_.adiantamento_compra = adiantamentoCompra;
    } catch (...) {
        // 5.8
        if (base.InTransaction()) base.Rollback();
        detalhe_.gerando_acerto = false;
        if (!editando(a)) a.Edit();
        throw;
    }
    // 6.
    confirmado = true;
    Close();
}

// ---------------------------------------------------------------------------------------
// Closing.

void TF_FaturamentoDetalheDesconto::FormCloseQuery(ui::TObject*, bool& CanClose) {
    const QVariant ordem = detalhe_.Principal().MainTable.FieldByName(QStringLiteral("Número Ordem Compra")).Value();
    if (!confirmado) {
        // 2. Only this session's staged rows: the table shows no other.
        executa({QStringLiteral("delete from orbex_pec.temp_adiantamento_nota_entrada")}, {});
        return;
    }
    // 1.
    PostaValorPendente();
    reabre(Q_Valor_Adiantamento_Lancado,
           {{"id_ordem_compra_gado", ordem}, {"sequencial_nota_entrada", NotaEntradaAtual()}});
    detalhe_.desconto_pf = NumEdit1->Value();
    detalhe_.adiantamento = NumEdit2->Value();
    detalhe_.adiantamento_compra = NumEdit3->Value();
    if (!Q_Adiantamento.IsEmpty() && NumEdit2->Value() == 0 && NumEdit3->Value() == 0 &&
        detalhe_.Redonda(2, campo(Q_Valor_Adiantamento_Lancado, "VALOR_ADIANTAMENTO_LANCADO")) <
            detalhe_.Redonda(2, campo(Q_Adiantamento, "VALOR_TOTAL")) &&
        ui::MessageDlg(QStringLiteral("Não foi selecionado adiantamentos para a Nota Fiscal. Deseja continuar?"),
                       ui::MsgDlgType::Confirmation, ui::mbYes | ui::mbNo) == ui::mrNo)
        CanClose = false;
}
