// The title editor's payment modalities: the "Modalidade Pagamento" tab with its
// buttons, the record query with its update object and totals, and the record's
// handlers (the title's portfolio value on open, a new record's defaults, the checks
// before post, which ModalidadePagamentoRegras decides).

#include "src/payables/U_Titulo_Pagar_Detalhe.h"

#include "platform/data/Errors.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/payables/ModalidadePagamentoRegras.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe_Modalidade.h"

namespace {

// The columns the record query reads from elsewhere when the record has none: the
// favoured account from the supplier, then from the supplier entity's first active
// account; the person type and PIX key from the supplier.
QString colunaLida(const QString& coluna) {
    static const QHash<QString, QString> fallback{
        {QStringLiteral("CODIGO_BANCO_FORNECEDOR"), QStringLiteral("COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CC.CODIGO_BANCO)")},
        {QStringLiteral("CODIGO_AGENCIA_FORNECEDOR"),
         QStringLiteral("COALESCE(NULLIF(M.CODIGO_AGENCIA_FORNECEDOR, ''), NULLIF(CAST(F.CODIGO_AGENCIA AS VARCHAR), ''), "
                        "CAST(CC.CODIGO_AGENCIA AS VARCHAR))")},
        {QStringLiteral("DIGITO_AGENCIA_FORNECEDOR"),
         QStringLiteral("COALESCE(NULLIF(M.DIGITO_AGENCIA_FORNECEDOR, ''), NULLIF(F.DIGITO_AGENCIA, ''), CC.DIGITO_AGENCIA)")},
        {QStringLiteral("CONTA_CORRENTE_FORNECEDOR"),
         QStringLiteral("COALESCE(NULLIF(M.CONTA_CORRENTE_FORNECEDOR, ''), NULLIF(CAST(F.CONTA_CORRENTE_FORNECEDOR AS VARCHAR), ''), "
                        "CAST(CC.CONTA_CORRENTE AS VARCHAR))")},
        {QStringLiteral("DIGITO_CONTA_FORNECEDOR"),
         QStringLiteral("COALESCE(NULLIF(M.DIGITO_CONTA_FORNECEDOR, ''), NULLIF(F.DIGITO_CONTA_CORRENTE, ''), CC.DIGITO_CONTA)")},
        {QStringLiteral("TIPO_PESSOA_FAVORECIDO"), QStringLiteral("COALESCE(NULLIF(M.TIPO_PESSOA_FAVORECIDO, ''), F.TIPO_PESSOA)")},
        {QStringLiteral("TIPO_CHAVE"), QStringLiteral("COALESCE(NULLIF(M.TIPO_CHAVE, ''), F.TIPO_CHAVE)")},
        {QStringLiteral("CHAVE_PIX"), QStringLiteral("COALESCE(NULLIF(M.CHAVE_PIX, ''), F.CHAVE_PIX)")},
    };
    const auto it = fallback.find(coluna);
    return it == fallback.end() ? QStringLiteral("M.") + coluna : it.value() + QLatin1Char(' ') + coluna;
}

QStringList sqlModalidades() {
    QStringList colunas;
    for (const QString& c : payables::ColunasModalidade()) colunas << colunaLida(c);
    auto soma = [](const char* retorno) {
        return QStringLiteral("(SELECT COALESCE(SUM(X.VALOR), 0) FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE X"
                              " WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND EXISTS (SELECT 1"
                              " FROM ORBEX_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE"
                              " AND I.RETORNO = '%1'))")
            .arg(QString::fromLatin1(retorno));
    };
    return {
        QStringLiteral("SELECT /*PRG #4044*/ ") + colunas.join(QStringLiteral(", ")) + QLatin1Char(','),
        QStringLiteral("       B1.NOME BANCO_CREDITO, B2.NOME BANCO_MODALIDADE, B2.LEIAUTE_PAGFOR,"),
        QStringLiteral("       P.CODIGO_PARAMETRO CODIGO_PARAMETRO_PAG_INSS, SUBSTR(P.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,"),
        QStringLiteral("       ") + soma("O") + QStringLiteral(" VALOR_TOTAL_LIQUIDADO,"),
        QStringLiteral("       ") + soma("R") + QStringLiteral(" VALOR_TOTAL_REJEITADO,"),
        QStringLiteral("       (SELECT COALESCE(SUM(X.VALOR), 0) FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE X"
                       " WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) VALOR_TOTAL_LANCADO,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) "
                       "LINHA_DIGITAVEL_BLOCO2,"),
        QStringLiteral("       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3, SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) "
                       "LINHA_DIGITAVEL_BLOCO4"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE M"),
        QStringLiteral("  JOIN ORBEX_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral("  LEFT JOIN ORBEX_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR"),
        QStringLiteral("  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO, C.AGENCIA CODIGO_AGENCIA, C.DIGITO_AGENCIA, C.CONTA CONTA_CORRENTE, C.DIGITO_CONTA"),
        QStringLiteral("                       FROM ORBEX_FIN.CONTA_CORRENTE_ENTIDADE C"),
        QStringLiteral("                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1"),
        QStringLiteral("                      ORDER BY C.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CC ON TRUE"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B1 ON B1.CODIGO_BANCO = COALESCE(M.CODIGO_BANCO_FORNECEDOR, F.CODIGO_BANCO, CC.CODIGO_BANCO)"),
        QStringLiteral("  LEFT JOIN ORBEX_FIN.BANCO B2 ON B2.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE"),
        QStringLiteral("  LEFT JOIN ORBEX_RH.PARAMETRO_PAGAMENTO_INSS P ON P.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS"),
        QStringLiteral(" WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"),
    };
}

ui::MsgDlgType tipoMensagem(payables::TipoDialogo t) {
    switch (t) {
    case payables::TipoDialogo::Erro: return ui::MsgDlgType::Error;
    case payables::TipoDialogo::Informacao: return ui::MsgDlgType::Information;
    case payables::TipoDialogo::Aviso: break;
    }
    return ui::MsgDlgType::Warning;
}

payables::RegistroModalidade colunas(const db::DataSet& d) {
    payables::RegistroModalidade r;
    for (int i = 0; i < d.FieldCount(); ++i) r[d.Fields(i).FieldName().toUpper()] = d.Fields(i).Value();
    return r;
}

void aplica(db::DataSet& d, const QList<payables::Escrita>& escritas) {
    for (const payables::Escrita& e : escritas) {
        db::Field* f = d.FindField(e.coluna);
        if (f == nullptr) continue;
        if (e.valor.isNull())
            f->Clear();
        else
            f->SetValue(e.valor);
    }
}

// Shows the refusal and stops the post; the modality editor's field takes the focus
// when it can.
[[noreturn]] void recusa(const payables::Recusa& r) {
    ui::MessageDlg(r.mensagem, tipoMensagem(r.tipo), ui::mbOK);
    if (!r.foco.isEmpty() && F_Titulo_Pagar_Detalhe_Modalidade != nullptr) {
        ui::TControl* foco = r.foco == QLatin1String("DBEdit1") ? static_cast<ui::TControl*>(F_Titulo_Pagar_Detalhe_Modalidade->DBEdit1)
                                                                  : F_Titulo_Pagar_Detalhe_Modalidade->DBComboBox1;
        if (forms::PodeReceberFoco(*F_Titulo_Pagar_Detalhe_Modalidade, foco) && F_Titulo_Pagar_Detalhe_Modalidade->Visible())
            foco->SetFocus();
    }
    db::Abort();
}

}  // namespace

void TF_Titulo_Pagar_Detalhe::CriaAbaModalidade() {
    QWidget* aba = TabSheet4->ClientWidget();
    SpeedButton1 = new ui::TSpeedButton(aba, QStringLiteral("SpeedButton1"));
    SpeedButton2 = new ui::TSpeedButton(aba, QStringLiteral("SpeedButton2"));
    SpeedButton3 = new ui::TSpeedButton(aba, QStringLiteral("SpeedButton3"));
    const std::pair<ui::TSpeedButton*, const char*> botoes[] = {
        {SpeedButton1, "Ad&iciona"}, {SpeedButton2, "&Modifica"}, {SpeedButton3, "Excl&ui"}};
    int left = 8;
    for (const auto& [botao, caption] : botoes) {
        botao->SetBounds(left, 4, 80, 22);
        botao->SetCaption(QString::fromUtf8(caption));
        left += 84;
    }
    auto* rotulo = new ui::TLabel(aba, QStringLiteral("Label_ValorCarteira"));
    rotulo->SetBounds(300, 8, 0, 13);
    rotulo->SetCaption(QStringLiteral("Valor Carteira"));
    DBText_ValorCarteira = new ui::TDBText(aba, QStringLiteral("DBText_ValorCarteira"));
    DBText_ValorCarteira->SetAutoSize(false);
    DBText_ValorCarteira->SetBounds(380, 8, 120, 16);
    DBText_ValorCarteira->SetDataField(QStringLiteral("VALOR_CARTEIRA"));
    DBText_ValorCarteira->SetDataSource(&DS_TituloPagar);
    DBText_ValorCarteira->SetFontStyle(ui::fsBold);
    DBGrid3 = new ui::TDBGrid(aba, QStringLiteral("DBGrid3"));
    DBGrid3->SetBounds(8, 30, 740, 300);
    DBGrid3->SetReadOnly(true);
    DBGrid3->SetDataSource(&DS_Titulo_Modalidade);
    const std::pair<const char*, const char*> colunasGrade[] = {
        {"CODIGO_BANCO_MODALIDADE", "Banco"},        {"MODALIDADE_PAGAMENTO", "Modalidade"},
        {"DESCRICAO_MODALIDADE", "Descrição"},       {"VALOR", "Valor"},
        {"CODIGO_BANCO_FORNECEDOR", "Banco Fornecedor"}, {"CODIGO_AGENCIA_FORNECEDOR", "Agencia Fornecedor"},
        {"DIGITO_AGENCIA_FORNECEDOR", "Dígito"},     {"CONTA_CORRENTE_FORNECEDOR", "CC Fornecedor"},
        {"DIGITO_CONTA_FORNECEDOR", "Dígito"},
    };
    for (const auto& [campo, titulo] : colunasGrade) {
        ui::TColumn* c = DBGrid3->AddColumn(QString::fromLatin1(campo));
        c->SetTitleCaption(QString::fromUtf8(titulo));
    }
    auto* menu = new ui::TPopupMenu(this, QStringLiteral("PopupMenuModalidade"));
    forms::CriaItemMenu(menu, QStringLiteral("Adiciona2"), QStringLiteral("Ad&iciona"), {}, [this](ui::TObject* s) { SpeedButton1Click(s); });
    forms::CriaItemMenu(menu, QStringLiteral("Modifica2"), QStringLiteral("&Modifica"), {}, [this](ui::TObject* s) { SpeedButton2Click(s); });
    forms::CriaItemMenu(menu, QStringLiteral("Exclui2"), QStringLiteral("Excl&ui"), {}, [this](ui::TObject* s) { SpeedButton3Click(s); });
    DBGrid3->SetPopupMenu(menu);
    SpeedButton1->OnClick = [this](ui::TObject* s) { SpeedButton1Click(s); };
    SpeedButton2->OnClick = [this](ui::TObject* s) { SpeedButton2Click(s); };
    SpeedButton3->OnClick = [this](ui::TObject* s) {
        if (SpeedButton3->Enabled()) SpeedButton3Click(s);
    };
    DBGrid3->OnDblClick = [this](ui::TObject* s) {
        if (SpeedButton2->Enabled()) SpeedButton2Click(s);
    };

    Q_Titulo_Modalidade.Name = QStringLiteral("Q_Titulo_Modalidade");
    Q_Titulo_Modalidade.SQL = sqlModalidades();
    Q_Titulo_Modalidade.CachedUpdates = true;
    Q_Titulo_Modalidade.UpdateObject = &Upd_Titulo_Modalidade;
    const QStringList& todas = payables::ColunasModalidade();
    QStringList valores;
    QStringList sets;
    for (const QString& c : todas) {
        valores << QLatin1Char(':') + c;
        if (c != todas.first()) sets << c + QStringLiteral(" = :") + c;
    }
    Upd_Titulo_Modalidade.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_PAGAR_MODALIDADE (") + todas.join(QStringLiteral(", ")) + QLatin1Char(')'),
        QStringLiteral("VALUES (") + valores.join(QStringLiteral(", ")) + QLatin1Char(')')};
    Upd_Titulo_Modalidade.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.TITULO_PAGAR_MODALIDADE SET ") + sets.join(QStringLiteral(", ")),
        QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    Upd_Titulo_Modalidade.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    Q_Titulo_Modalidade.AfterOpen = [this](db::DataSet& d) { Q_Titulo_ModalidadeAfterOpen(d); };
    Q_Titulo_Modalidade.AfterInsert = [this](db::DataSet& d) { Q_Titulo_ModalidadeAfterInsert(d); };
    Q_Titulo_Modalidade.BeforePost = [this](db::DataSet& d) { Q_Titulo_ModalidadeBeforePost(d); };

    Q_Total_Modalidade.Name = QStringLiteral("Q_Total_Modalidade");
    Q_Total_Modalidade.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ COALESCE(SUM(M.VALOR), 0) - COALESCE(SUM(CASE WHEN EXISTS (SELECT 1"),
        QStringLiteral("         FROM ORBEX_FIN.ITEM_PAGAMENTO_ELETRONICO I WHERE I.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE"),
        QStringLiteral("          AND I.RETORNO = 'R') THEN M.VALOR END), 0) VALOR_TOTAL,"),
        QStringLiteral("       COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM ORBEX_FIN.PAGAMENTO_TITULO PT"),
        QStringLiteral("         WHERE PT.ID_TITULO_PAGAR_MODALIDADE = M.ID_TITULO_PAGAR_MODALIDADE) THEN M.VALOR END), 0) VALOR_MODALIDADE_BAIXADA"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
    };

    // The modality editor lives as long as this editor.
    ui::Create<TF_Titulo_Pagar_Detalhe_Modalidade>(this);
}

void TF_Titulo_Pagar_Detalhe::AbreModalidades() {
    const QVariant chave = Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value();
    for (db::Query* q : {&Q_Titulo_Modalidade, &Q_Total_Modalidade}) {
        q->Close();
        q->ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(chave);
        q->Open();
    }
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterOpen(db::DataSet& DataSet) {
    for (const char* campo : {"VALOR", "VALOR_DOCUMENTO", "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_HONORARIO", "VALOR_OUTRAS_ENTIDADES"})
        DataSet.FieldByName(QString::fromLatin1(campo)).DisplayFormat = QStringLiteral("##,###,##0.00");
    if (MainTable == nullptr || !Titulo().Active()) return;
    db::Query& t = Titulo();
    const double liquido = CalculaValorLiquidoHoje();
    const double baixas = TotalBaixasSemModalidade();
    Q_Baixa.Close();
    Q_Baixa.SQL = sql_baixa.split(QLatin1Char('\n'));
    Q_Baixa.ParamByName(QStringLiteral("SEQUENCIAL")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Baixa.ParamByName(QStringLiteral("HOJE")).SetAsDate(DataHoraServidor().date());
    Q_Baixa.Open();

    const bool vazia = DataSet.IsEmpty();
    const payables::CarteiraTitulo carteira = payables::CarteiraAposAbrir(
        liquido, baixas, vazia ? 0 : DataSet.FieldByName(QStringLiteral("VALOR_TOTAL_LANCADO")).AsFloat(),
        vazia ? 0 : DataSet.FieldByName(QStringLiteral("VALOR_TOTAL_REJEITADO")).AsFloat(), vazia,
        !t.FieldByName(QStringLiteral("DATA_BAIXA")).IsNull());
    if (!carteira.adicionaHabilitado)
        SpeedButton1->SetEnabled(false);
    else if (!v_nota_entrada_fechado)
        SpeedButton1->SetEnabled(true);

    // A title opened for reading is never written, its portfolio value included.
    if (carteira.valorCarteira && AtivaOuDesativa) {
        if (!forms::EmEdicao(t)) t.Edit();
        t.FieldByName(QStringLiteral("VALOR_CARTEIRA")).SetAsFloat(*carteira.valorCarteira);
        Calcula_Valor_Liquido();
        if (t.State() == db::DataSetState::Edit) {
            const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
            if (carteira.marcaAtualizaModalidade && F_Titulo_Pagar != nullptr) F_Titulo_Pagar->v_atualiza_modalidade = true;
            forms::ExecutaEDepois(
                [&] {
                    if (devolucao)
                        Gravar(t);
                    else
                        Grava();
                },
                [&] {
                    if (carteira.marcaAtualizaModalidade && F_Titulo_Pagar != nullptr) F_Titulo_Pagar->v_atualiza_modalidade = false;
                });
            if (!forms::EmEdicao(t)) t.Edit();
        }
    }
    // The title's own favoured party can change only while no record pays it.
    edtFavorecido->SetEnabled(vazia);
    btnFavorecido->SetEnabled(vazia);
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeAfterInsert(db::DataSet& DataSet) {
    auto campo = [&DataSet](const char* nome) -> db::Field& { return DataSet.FieldByName(QString::fromLatin1(nome)); };
    db::Query& t = Titulo();
    campo("ID_TITULO_PAGAR_MODALIDADE").SetValue(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_PAGAR_MODALIDADE")));
    campo("SEQUENCIAL_TITULO_PAGAR").SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    campo("MODALIDADE_PAGAMENTO").SetAsString(QStringLiteral("01"));
    campo("DESCRICAO_MODALIDADE").SetAsString(QStringLiteral("Crédito Conta Corrente"));
    campo("VALOR_RECEITA_BRUTA_ACUMULADA").SetAsFloat(0);
    campo("PAGAMENTO_FGTS").SetAsInteger(0);
    campo("VALOR_OUTRAS_ENTIDADES").SetAsFloat(0);
    campo("CODIGO_INDICE").SetAsInteger(1);
    Q_Total_Modalidade.Close();
    Q_Total_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade.Open();
    campo("VALOR").SetAsFloat(payables::ValorNovaModalidade(t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat(),
                                                            Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat(),
                                                            Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat()));
    db::Query tipoConta(db::Data_Base());
    tipoConta.SQL = {QStringLiteral("SELECT TIPO_CONTA FROM ORBEX_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :CODIGO_FORNECEDOR")};
    tipoConta.ParamByName(QStringLiteral("CODIGO_FORNECEDOR")).SetValue(t.FieldByName(QStringLiteral("CODIGO_FORNECEDOR")).Value());
    tipoConta.Open();
    campo("TIPO_CONTA").SetAsString(
        payables::TipoContaNovaModalidade(tipoConta.IsEmpty() ? QString() : tipoConta.FieldByName(QStringLiteral("TIPO_CONTA")).AsString()));
}

void TF_Titulo_Pagar_Detalhe::Q_Titulo_ModalidadeBeforePost(db::DataSet& DataSet) {
    const bool validar = BuscaConfiguracao(QStringLiteral("validar_cnpj_cpf")).toInt() == 1;
    const payables::Decisao favorecido = payables::ChecaFavorecidoEPix(colunas(DataSet), validar);
    aplica(DataSet, favorecido.escritas);
    if (favorecido.recusa) recusa(*favorecido.recusa);
    // Values typed in the boleto's field grid reach the record before its checks.
    if (F_Titulo_Pagar_Detalhe_Modalidade != nullptr && F_Titulo_Pagar_Detalhe_Modalidade->MainTable == &Q_Titulo_Modalidade)
        F_Titulo_Pagar_Detalhe_Modalidade->SetaValorCampoBoleto(true);

    db::Query& t = Titulo();
    // The title's row is locked before its records are summed and stays locked until
    // the save ends: a second workstation adding a record to the same title sums after
    // this one's commit, so the records never pay more than the title.
    {
        db::Query trava(db::Data_Base());
        trava.SQL = {QStringLiteral("SELECT /*PRG #4044*/ SEQUENCIAL_TITULO_PAGAR FROM ORBEX_FIN.TITULO_PAGAR"),
                     QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR FOR UPDATE")};
        trava.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
        trava.Open();
    }
    Q_Total_Modalidade.Close();
    Q_Total_Modalidade.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).SetValue(t.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_Total_Modalidade.Open();
    payables::ContextoGravacao c;
    c.insercao = DataSet.State() == db::DataSetState::Insert;
    c.valorAntigo = DataSet.FieldByName(QStringLiteral("VALOR")).OldValue().toDouble();
    c.valorTotal = Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_TOTAL")).AsFloat();
    c.valorModalidadeBaixada = Q_Total_Modalidade.FieldByName(QStringLiteral("VALOR_MODALIDADE_BAIXADA")).AsFloat();
    c.valorTitulo = t.FieldByName(QStringLiteral("VALOR")).AsFloat();
    c.valorAberto = t.FieldByName(QStringLiteral("VALOR_ABERTO")).AsFloat();
    c.valorAtualizado = t.FieldByName(QStringLiteral("VALOR_ATUALIZADO")).AsFloat();
    c.valorLiquido = t.FieldByName(QStringLiteral("VALOR_LIQUIDO")).AsFloat();
    c.leiautePagfor = F_Titulo_Pagar_Detalhe_Modalidade != nullptr ? F_Titulo_Pagar_Detalhe_Modalidade->leiaute_pagfor : QString();
    c.validarCnpjCpf = validar;
    const payables::Decisao contas = payables::ChecaValoresEContas(colunas(DataSet), c);
    aplica(DataSet, contas.escritas);
    if (contas.recusa) recusa(*contas.recusa);
}

// ---- The tab's buttons -----------------------------------------------------------------

void TF_Titulo_Pagar_Detalhe::SpeedButton1Click(ui::TObject*) {
    db::Query& t = Titulo();
    const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
    forms::ExecutaEDepois(
        [&] {
            if (!SpeedButton1->Enabled() || !forms::EmEdicao(t)) return;
            if (devolucao) {
                Gravar(t);
                Q_Titulo_Modalidade.Insert();
                F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
            } else {
                Grava();
                if (!forms::EmEdicao(t)) t.Edit();
                F_Titulo_Pagar_Detalhe_Modalidade->NovoRegistro(Q_Titulo_Modalidade);
            }
        },
        [&] {
            if (!v_nota_entrada_fechado && !forms::EmEdicao(t)) t.Edit();
            AbreModalidades();
        });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton2Click(ui::TObject*) {
    db::Query& t = Titulo();
    const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
    if (t.State() == db::DataSetState::Insert) {
        if (devolucao)
            Gravar(t);
        else
            Grava();
        if (!forms::EmEdicao(t)) t.Edit();
    }
    forms::ExecutaEDepois(
        [&] {
            if (devolucao) {
                Q_Titulo_Modalidade.Edit();
                F_Titulo_Pagar_Detalhe_Modalidade->ShowModal();
            } else {
                F_Titulo_Pagar_Detalhe_Modalidade->AlteraRegistro(Q_Titulo_Modalidade);
            }
        },
        [&] { AbreModalidades(); });
}

void TF_Titulo_Pagar_Detalhe::SpeedButton3Click(ui::TObject*) {
    const bool devolucao = F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao != 0;
    if (devolucao) {
        Q_Titulo_Modalidade.Delete();
    } else {
        F_Titulo_Pagar_Detalhe_Modalidade->ExcluiRegistro(Q_Titulo_Modalidade);
        Q_Titulo_Modalidade.Close();
        Q_Titulo_Modalidade.Open();
    }
    Q_Total_Modalidade.Close();
    Q_Total_Modalidade.Open();
}
