/*
 * Builds and fills a read-only screen on one receivable title: its instructions, returned items
 * and commission account. The constructor writes the statements and lays out the controls but
 * opens no query; FormShow opens the four queries and picks the source of their keys by
 * titulo_historico. With 0 the title's own query must open first, since its row supplies the keys
 * of the other three. With another value the title comes from the history screen and the order
 * from pedido_digitacao. The two buttons lead out to the title and to the order, the latter
 * through the AbrePedidoConsulta callback.
 */
#include "src/outgoing/U_AprovacaoTituloPagarDetalhe.h"

#include "platform/data/Database.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/receivables/TituloReceberConsulta.h"

// These screen pointers start null and may stay so; each use below tests them first and falls back
// to a null key or does nothing.
TelaHistoricoTitulo* F_HistoricoTitulo = nullptr;
TelaAprovacaoTituloPagar* F_AprovacaoTituloPagar = nullptr;
TF_AprovacaoTituloPagarDetalhe* F_AprovacaoTituloPagarDetalhe = nullptr;
// Empty until someone assigns it. FormShow turns that into a disabled button, and b_imprimeClick
// tests it again before the call.
std::function<void(QWidget*, const QVariant&)> TF_AprovacaoTituloPagarDetalhe::AbrePedidoConsulta;

namespace {

const QString kFormatoValorDevolucao = QStringLiteral("##,###,##0.00");

// Gives the named columns the money mask. It is called from AfterOpen handlers, when the fields of
// the result exist, and the names have to match the column aliases of that statement.
void formataValores(db::DataSet& d, std::initializer_list<const char*> campos) {
    for (const char* c : campos) d.FieldByName(QString::fromLatin1(c)).DisplayFormat = kFormatoValorDevolucao;
}

// One grid column. The field name is plain ASCII and is read as Latin-1, while the title carries
// accents and is read as UTF-8; a title passed through the other conversion would show broken
// letters.
struct ColunaDevolucao {
    const char* campo;
    const char* titulo;
    int largura;
};

// Makes a read-only grid that fills its tab page, with the columns in the order of the list. The
// page is given as the grid's parent.
ui::TDBGrid* gradeDevolucao(ui::TTabSheet* pagina, const QString& nome, db::DataSource* fonte,
                            std::initializer_list<ColunaDevolucao> colunas) {
    auto* grade = new ui::TDBGrid(pagina, nome);
    grade->SetAlign(ui::alClient);
    grade->SetReadOnly(true);
    grade->SetDataSource(fonte);
    for (const ColunaDevolucao& c : colunas) grade->AddColumn(QString::fromLatin1(c.campo), QString::fromUtf8(c.titulo), c.largura);
    return grade;
}

}  // namespace

TF_AprovacaoTituloPagarDetalhe::TF_AprovacaoTituloPagarDetalhe(QWidget* owner)
    : TF_Consult_Form(owner, QStringLiteral("F_AprovacaoTituloPagarDetalhe")),
      Q_Detalhes(db::Data_Base()),
      Q_Instrucao(db::Data_Base()),
      Q_Comissao(db::Data_Base()),
      Q_ContaCorrente(db::Data_Base()) {
    // Lets other code reach the open screen. The OnDestroy handler at the end of the constructor
    // takes the pointer back.
    F_AprovacaoTituloPagarDetalhe = this;
    SetCaption(QStringLiteral("Detalhes da Devolução"));
    SetClientSize(820, 460);

    // The order key comes from a scalar sub-query, so a title with no linked order still gives its
    // row, with a null SEQUENCIAL_PEDIDO. DISTINCT lets several links to the same order count as
    // one. The agent's code is padded to eight digits: 123 shows as 00000123, followed by the
    // name.
    Q_Detalhes.Name = QStringLiteral("Q_Detalhes");
    // A title linked to two orders is a fault of the data: the sub-query refuses it.
    Q_Detalhes.SQL = {
        QStringLiteral("SELECT T.SEQUENCIAL_TITULO_RECEBER, T.NUMERO_TITULO, P.SEQUENCIAL_PEDIDO,"),
        QStringLiteral("       TO_CHAR(T.CODIGO_REPRESENTANTE, 'FM00000000') || ' - ' || REP.NOME REPRESENTANTE,"),
        QStringLiteral("       SUBSTR(ORBEX_VEN.NOTAS_PEDIDO(P.SEQUENCIAL_PEDIDO), 1, 100) NOTA_SAIDA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REPRESENTANTE REP ON REP.CODIGO_REPRESENTANTE = T.CODIGO_REPRESENTANTE"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT (SELECT DISTINCT R.SEQUENCIAL_PEDIDO"),
        QStringLiteral("                                FROM ORBEX_FIN.RELACIONAMENTO_TITULO_RECEBER R"),
        QStringLiteral("                               WHERE R.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("                                 AND R.SEQUENCIAL_PEDIDO IS NOT NULL) SEQUENCIAL_PEDIDO) P"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
    };

    Q_Instrucao.Name = QStringLiteral("Q_Instrucao");
    // An instruction needs a known collection code to be listed (inner join), but not a
    // remittance, a return file or a database user (left joins). The key after the date keeps
    // instructions of the same moment in a fixed order. The grid shows the first 250 characters of
    // the remark; the full text travels in OBSERVACAO.
    Q_Instrucao.SQL = {
        QStringLiteral("SELECT I.SEQUENCIAL_INSTRUCAO_RECEBER, I.DATA, I.USUARIO_CRIACAO USERNAME, C.DESCRICAO, I.COMPLEMENTO,"),
        QStringLiteral("       SUBSTR(I.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR, I.OBSERVACAO, RM.NUMERO_REMESSA, RM.DATA_REMESSA,"),
        QStringLiteral("       RT.DATA_RETORNO, RT.SEQUENCIAL_RETORNO, U.USERNAME USUARIO_INSTRUCAO"),
        QStringLiteral("  FROM ORBEX_FIN.INSTRUCAO_TITULO I"),
        QStringLiteral("  JOIN ORBEX_FIN.INSTRUCAO_COBRANCA C ON C.CODIGO_INSTRUCAO_COBRANCA = I.CODIGO_INSTRUCAO_COBRANCA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.REMESSA RM ON RM.SEQUENCIAL_REMESSA = I.SEQUENCIAL_REMESSA"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.RETORNO RT ON RT.SEQUENCIAL_RETORNO = I.SEQUENCIAL_RETORNO"),
        QStringLiteral("  LEFT JOIN ALL_USERS U ON U.USER_ID = I.USUARIO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral(" ORDER BY I.DATA, I.SEQUENCIAL_INSTRUCAO_RECEBER"),
    };

    // A commission debit is an account entry without a kind or with a kind whose operation is 'D'.
    // Items whose discount is null or 0 are left out.
    Q_Comissao.Name = QStringLiteral("Q_Comissao");
    // Each discounted item once per commission debit of its order (or once with 0).
    Q_Comissao.SQL = {
        QStringLiteral("SELECT I.SEQUENCIAL_ITEM_PEDIDO, P.DESCRICAO_PRODUTO PRODUTO, I.QUANTIDADE_DEVOLVIDA, I.DESCONTO Desconto,"),
        QStringLiteral("       SUM(I.DESCONTO) OVER () Desconto_Total, M.DESCRICAO MOTIVO,"),
        QStringLiteral("       NVL(CC.VALOR_COMISSAO, 0) DESCONTO_COMISSAO,"),
        QStringLiteral("       CASE I.TIPO_DEVOLUCAO WHEN 'D' THEN 'Devolução' WHEN 'B' THEN 'Bonificação' WHEN 'Q' THEN 'Quebra de Peso'"),
        QStringLiteral("                             WHEN 'R' THEN 'Refaturamento' END TIPO_DEVOLUCAO"),
        QStringLiteral("  FROM ORBEX_VEN.ITEM_PEDIDO I"),
        QStringLiteral("  JOIN ORBEX_VEN.PRODUTO P ON P.SEQUENCIAL_PRODUTO = I.SEQUENCIAL_PRODUTO"),
        QStringLiteral("  LEFT JOIN ORBEX_VEN.MOTIVO_DEVOLUCAO_VENDA M ON M.CODIGO_MOTIVO_DEVOLUCAO_VENDA = I.CODIGO_MOTIVO_DEVOLUCAO"),
        QStringLiteral("  LEFT JOIN (SELECT C.SEQUENCIAL_PEDIDO, C.VALOR_COMISSAO"),
        QStringLiteral("               FROM ORBEX_FIN.CONTA_CORRENTE_AGENTE C"),
        QStringLiteral("               LEFT JOIN ORBEX_FIN.ESPECIE_COMISSAO E ON E.ID_ESPECIE_COMISSAO = C.ID_ESPECIE_COMISSAO"),
        QStringLiteral("              WHERE C.ID_ESPECIE_COMISSAO IS NULL OR E.OPERACAO = 'D') CC"),
        QStringLiteral("    ON CC.SEQUENCIAL_PEDIDO = I.SEQUENCIAL_PEDIDO"),
        QStringLiteral(" WHERE I.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral("   AND NVL(I.DESCONTO, 0) <> 0"),
        QStringLiteral(" ORDER BY I.SEQUENCIAL_ITEM_PEDIDO"),
    };
    Q_Comissao.AfterOpen = [](db::DataSet& d) {
        formataValores(d, {"QUANTIDADE_DEVOLVIDA", "Desconto", "Desconto_Total", "DESCONTO_COMISSAO"});
    };

    // The three totals are window sums, so each row carries them and the footer can read them from
    // whichever row is current. An entry counts as a reversal when TIPO_LIBERACAO is 'D',
    // otherwise as a credit: commissions of 100 (null) and 30 ('D') give VALOR_COMISSAO 100 and
    // EXTORNO_COMISSAO 30. NVL is needed because a comparison of null with 'D' is not true, and
    // the null entry would drop out of the credit sums.
    Q_ContaCorrente.Name = QStringLiteral("Q_ContaCorrente");
    // The account keeps the entry's value in VALOR_COMISSAO, its rate in ALIQUOTA and its
    // release in DATA_LIBERACAO; the totals take the names the footer shows.
    Q_ContaCorrente.SQL = {
        QStringLiteral("SELECT C.ID_CONTA_CORRENTE_AGENTE, C.CODIGO_EMPRESA, C.CODIGO_REPRESENTANTE, C.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       C.DATA_CRIACAO, C.USUARIO_CRIACAO, C.DATA_LIBERACAO DATA, C.STATUS, C.ID_ESPECIE_COMISSAO, C.DOCUMENTO,"),
        QStringLiteral("       C.VALOR_BASE, C.ALIQUOTA ALIQUOTA_COMISSAO, C.VALOR_COMISSAO VALOR, C.ID_TIPO_COMISSAO,"),
        QStringLiteral("       C.SEQUENCIAL_PEDIDO, C.CODIGO_INSTRUCAO_COBRANCA, C.SEQUENCIAL_TITULO_PAGAR, C.TIPO_LIBERACAO,"),
        QStringLiteral("       CASE WHEN C.TIPO_LIBERACAO = 'D' THEN 'D' ELSE 'C' END TIPO,"),
        QStringLiteral("       SUM(CASE WHEN NVL(C.TIPO_LIBERACAO, ' ') <> 'D' THEN C.VALOR_BASE ELSE 0 END) OVER () VALOR_PEDIDO,"),
        QStringLiteral("       SUM(CASE WHEN NVL(C.TIPO_LIBERACAO, ' ') <> 'D' THEN C.VALOR_COMISSAO ELSE 0 END) OVER () VALOR_COMISSAO,"),
        QStringLiteral("       SUM(CASE WHEN C.TIPO_LIBERACAO = 'D' THEN C.VALOR_COMISSAO ELSE 0 END) OVER () EXTORNO_COMISSAO"),
        QStringLiteral("  FROM ORBEX_FIN.CONTA_CORRENTE_AGENTE C"),
        QStringLiteral(" WHERE C.SEQUENCIAL_PEDIDO = :sequencial_pedido"),
        QStringLiteral(" ORDER BY C.DATA_CRIACAO, C.ID_CONTA_CORRENTE_AGENTE"),
    };
    Q_ContaCorrente.AfterOpen = [](db::DataSet& d) {
        formataValores(d, {"VALOR", "VALOR_BASE", "ALIQUOTA_COMISSAO", "VALOR_PEDIDO", "VALOR_COMISSAO", "EXTORNO_COMISSAO"});
    };

    // The two buttons are not created here: they come with the base form and get this screen's
    // captions, hints and, further down, handlers.
    b_detalhe->SetCaption(QStringLiteral("&Título Receber"));
    b_detalhe->SetHint(QStringLiteral("Consulta o título a receber"));
    b_imprime->SetCaption(QStringLiteral("&Pedido"));
    b_imprime->SetHint(QStringLiteral("Consulta o pedido"));
    // Ctrl+T and the menu run the same handler as the button, so both follow titulo_historico in
    // the same way.
    TituloReceber1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("TituloReceber1"), QStringLiteral("Título Receber"),
                                         ui::ShortCut('T', ui::ssCtrl), [this](ui::TObject* s) { b_detalheClick(s); });
    // The order's menu item has no action of its own; the button opens the order.
    Pedido1 = forms::CriaItemMenu(PopupMenu3, QStringLiteral("Pedido1"), QStringLiteral("Pedido"), ui::ShortCut('P', ui::ssCtrl), {});

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetAlign(ui::alTop);
    Panel1->SetHeight(52);
    Panel1->SetCaption({});
    QWidget* cab = Panel1->ClientWidget();
    // Puts a label at the top of the panel with its data text below, and ties the text to the
    // title's query. It returns the control so that the member can keep it.
    const auto cabecalho = [&](const char* rotulo, const char* nome, const char* campo, int left, int width) {
        forms::CriaRotulo(cab, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), left, 6);
        auto* t = forms::CriaDBTexto(cab, QString::fromLatin1(nome), QString::fromLatin1(campo), left, 24, width);
        t->SetDataSource(&DS_Detalhes);
        return t;
    };
    DBTitulo = cabecalho("Título", "DBTitulo", "NUMERO_TITULO", 8, 110);
    DBPedido = cabecalho("Pedido", "DBPedido", "SEQUENCIAL_PEDIDO", 126, 90);
    DBRepresentante = cabecalho("Agente", "DBRepresentante", "REPRESENTANTE", 224, 300);
    DBNotaSaida = cabecalho("Nota Fiscal", "DBNotaSaida", "NOTA_SAIDA", 532, 280);

    PageControl1 = new ui::TPageControl(this, QStringLiteral("PageControl1"));
    PageControl1->SetAlign(ui::alClient);
    tsInstrucoes = new ui::TTabSheet(PageControl1, QStringLiteral("tsInstrucoes"));
    tsInstrucoes->SetCaption(QStringLiteral("Instruções"));
    grdInstrucao = gradeDevolucao(tsInstrucoes, QStringLiteral("grdInstrucao"), &DS_Instrucao,
                                  {{"DATA", "Data", 120},
                                   {"USERNAME", "Usuário", 100},
                                   {"DESCRICAO", "Descrição", 200},
                                   {"COMPLEMENTO", "Complemento", 120},
                                   {"OBSERVACAO_MOSTRAR", "Observação", 240}});
    tsItensDevolvidos = new ui::TTabSheet(PageControl1, QStringLiteral("tsItensDevolvidos"));
    tsItensDevolvidos->SetCaption(QStringLiteral("Itens Devolvidos"));
    grdComissao = gradeDevolucao(tsItensDevolvidos, QStringLiteral("grdComissao"), &DS_Comissao,
                                 {{"PRODUTO", "Produto", 240},
                                  {"QUANTIDADE_DEVOLVIDA", "Qtd Devolvida", 90},
                                  {"Desconto", "Desconto", 90},
                                  {"MOTIVO", "Motivo", 160},
                                  {"DESCONTO_COMISSAO", "Desc. Comissão", 100},
                                  {"TIPO_DEVOLUCAO", "Tipo", 100}});
    tsContaCorrente = new ui::TTabSheet(PageControl1, QStringLiteral("tsContaCorrente"));
    tsContaCorrente->SetCaption(QStringLiteral("Conta Corrente"));
    pnlTotais = new ui::TPanel(tsContaCorrente, QStringLiteral("pnlTotais"));
    pnlTotais->SetAlign(ui::alBottom);
    pnlTotais->SetHeight(48);
    pnlTotais->SetCaption({});
    QWidget* tot = pnlTotais->ClientWidget();
    // The footer texts share the data source of the grid above them, which works because the
    // totals are columns of each account row. With no entry at all there is no row to read, and
    // they stay blank.
    const auto total = [&](const char* rotulo, const char* nome, const char* campo, int left) {
        forms::CriaRotulo(tot, QStringLiteral("Label_") + QString::fromLatin1(nome), QString::fromUtf8(rotulo), left, 4);
        auto* t = forms::CriaDBTexto(tot, QString::fromLatin1(nome), QString::fromLatin1(campo), left, 22, 130);
        t->SetDataSource(&DS_ContaCorrente);
        t->SetAlignment(ui::taRightJustify);
        return t;
    };
    DBValorPedido = total("Total Valor Base", "DBValorPedido", "VALOR_PEDIDO", 8);
    DBValorComissao = total("Comissão", "DBValorComissao", "VALOR_COMISSAO", 150);
    DBExtornoComissao = total("Extorno Comissão", "DBExtornoComissao", "EXTORNO_COMISSAO", 292);
    grdContaCorrente = gradeDevolucao(tsContaCorrente, QStringLiteral("grdContaCorrente"), &DS_ContaCorrente,
                                      {{"TIPO", "Tipo", 40},
                                       {"DATA_CRIACAO", "Data Criação", 120},
                                       {"USUARIO_CRIACAO", "Usuário", 100},
                                       {"DATA", "Liberação", 120},
                                       {"DOCUMENTO", "Documento", 100},
                                       {"VALOR", "Comissão", 90},
                                       {"VALOR_BASE", "Valor Base", 90},
                                       {"ALIQUOTA_COMISSAO", "Alíquota", 70}});

    b_detalhe->OnClick = [this](ui::TObject* s) { b_detalheClick(s); };
    b_imprime->OnClick = [this](ui::TObject* s) { b_imprimeClick(s); };
    // Another instance may have taken the global pointer since this one was built; the test keeps
    // this one's end from clearing a pointer that is no longer its own.
    OnDestroy = [this](ui::TObject*) {
        if (F_AprovacaoTituloPagarDetalhe == this) F_AprovacaoTituloPagarDetalhe = nullptr;
    };
}

// Puts the screen in approval-list mode. A caller that wants the history mode has to set
// titulo_historico, and pedido_digitacao with it, after creation and before the screen is shown.
void TF_AprovacaoTituloPagarDetalhe::FormCreate(ui::TObject* Sender) {
    TF_Consult_Form::FormCreate(Sender);
    titulo_historico = 0;
}

// Each of the three opening methods closes the query first, so that a screen shown again reads
// with the new key. A null key matches no row and leaves the query open but empty.
void TF_AprovacaoTituloPagarDetalhe::AbreDetalhes(const QVariant& sequencialTituloReceber) {
    Q_Detalhes.Close();
    Q_Detalhes.ParamByName(QStringLiteral("sequencial_titulo_receber")).SetValue(sequencialTituloReceber);
    Q_Detalhes.Open();
}

void TF_AprovacaoTituloPagarDetalhe::AbreInstrucoes(const QVariant& sequencialTituloReceber) {
    Q_Instrucao.Close();
    Q_Instrucao.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).SetValue(sequencialTituloReceber);
    Q_Instrucao.Open();
}

// Both queries hang on the order and not on the title, so they are opened together with one key.
void TF_AprovacaoTituloPagarDetalhe::AbreItensEConta(const QVariant& sequencialPedido) {
    for (db::Query* q : {&Q_Comissao, &Q_ContaCorrente}) {
        q->Close();
        q->ParamByName(QStringLiteral("sequencial_pedido")).SetValue(sequencialPedido);
        q->Open();
    }
}

void TF_AprovacaoTituloPagarDetalhe::FormShow(ui::TObject* Sender) {
    TF_Consult_Form::FormShow(Sender);
    // History mode: the title and the order come from two separate places, so the order shown is
    // the one being typed and not the one linked to the title.
    if (titulo_historico != 0) {
        const QVariant titulo = F_HistoricoTitulo != nullptr ? F_HistoricoTitulo->TituloSelecionado() : QVariant();
        AbreDetalhes(titulo);
        AbreInstrucoes(titulo);
        AbreItensEConta(pedido_digitacao);
    } else {
        // Approval mode: the title's query opens first, because the next two calls read their keys
        // from its row. With no title selected, they receive no usable key and their grids stay
        // empty.
        AbreDetalhes(F_AprovacaoTituloPagar != nullptr ? F_AprovacaoTituloPagar->TituloSelecionado() : QVariant());
        AbreInstrucoes(Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).Value());
        AbreItensEConta(Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
    }
    PageControl1->SetActivePage(tsInstrucoes);
    // Opening the order needs the callback and is switched off in history mode.
    b_imprime->SetEnabled(titulo_historico != 1 && static_cast<bool>(AbrePedidoConsulta));
}

// In approval mode the list itself shows its title. In history mode the title opens in the
// consultation form for the current company.
void TF_AprovacaoTituloPagarDetalhe::b_detalheClick(ui::TObject*) {
    if (titulo_historico == 0) {
        if (F_AprovacaoTituloPagar != nullptr) F_AprovacaoTituloPagar->MostraTituloSelecionado();
        return;
    }
    AbrirTituloReceberConsulta(this, EmpresaAtual(), F_HistoricoTitulo != nullptr ? F_HistoricoTitulo->TituloSelecionado() : QVariant());
}

// Repeats the conditions of the button, so a call that does not come from a click on it cannot get
// past them. The order opened is the one found by the title's query.
void TF_AprovacaoTituloPagarDetalhe::b_imprimeClick(ui::TObject*) {
    if (!b_imprime->Enabled() || !AbrePedidoConsulta) return;
    AbrePedidoConsulta(this, Q_Detalhes.FieldByName(QStringLiteral("SEQUENCIAL_PEDIDO")).Value());
}
