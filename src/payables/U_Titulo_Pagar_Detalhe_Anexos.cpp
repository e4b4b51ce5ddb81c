#include "src/payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include <QFile>
#include <QFileInfo>

#include "platform/data/Database.h"
#include "platform/data/Errors.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"

#include "src/forms/BaseForms.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/payables/U_Titulo_Pagar.h"
#include "src/payables/U_Titulo_Pagar_Detalhe.h"

TF_Titulo_Pagar_Detalhe_Anexos* F_Titulo_Pagar_Detalhe_Anexos = nullptr;

namespace {
bool GoodsReturnAnexos() { return F_Titulo_Pagar != nullptr && F_Titulo_Pagar->utiliza_devolucao == 1; }

ui::TSpeedButton* tpBotaoAnexo(QWidget* pai, const QString& nome, const QString& caption, const QString& dica, int left) {
    auto* botao = new ui::TSpeedButton(pai, nome);
    botao->SetBounds(left, 4, 80, 22);
    botao->SetCaption(caption);
    botao->SetHint(dica);
    return botao;
}
}  // namespace

// ---- The attachment editor -----------------------------------------------------

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(TF_Titulo_Pagar_Detalhe* owner)
    : TF_DetailGrid5(owner, QStringLiteral("F_Titulo_Pagar_Detalhe_Anexos")), detalhe_(owner) {
    F_Titulo_Pagar_Detalhe_Anexos = this;
    SetCaption(QStringLiteral("Título Pagar Detalhe Anexos"));
    SetClientSize(470, 160);
    db::DataSource* linha = &owner->DS_TituloPagarAnexos;
    Label1 = new ui::TLabel(this, QStringLiteral("Label1"));
    Label1->SetBounds(12, 48, 0, 13);
    Label1->SetCaption(QStringLiteral("Arquivo"));
    edtArquivo = new ui::TDBEdit(this, QStringLiteral("edtArquivo"));
    edtArquivo->SetBounds(12, 64, 410, 21);
    edtArquivo->SetDataSource(linha);
    edtArquivo->SetDataField(QStringLiteral("NOME_ARQUIVO"));
    edtArquivo->SetReadOnly(true);
    edtArquivo->SetColor(ui::clMenu);
    B_Anexo = new ui::TSpeedButton(this, QStringLiteral("B_Anexo"));
    B_Anexo->SetBounds(424, 63, 23, 22);
    B_Anexo->SetCaption(QStringLiteral("..."));
    B_Anexo->SetHint(QStringLiteral("Escolhe o arquivo (F3)"));
    Label2 = new ui::TLabel(this, QStringLiteral("Label2"));
    Label2->SetBounds(12, 92, 0, 13);
    Label2->SetCaption(QStringLiteral("Descrição"));
    edtDescricao = new ui::TDBEdit(this, QStringLiteral("edtDescricao"));
    edtDescricao->SetBounds(12, 108, 435, 21);
    edtDescricao->SetDataSource(linha);
    edtDescricao->SetDataField(QStringLiteral("DESCRICAO"));
    edtDescricao->SetMaxLength(250);
    FirstTabField = edtArquivo;

    B_Anexo->OnClick = [this](ui::TObject* s) { B_AnexoClick(s); };
    edtArquivo->OnKeyDown = [this](ui::TObject* s, int& k, ui::TShiftState sh) { edtArquivoKeyDown(s, k, sh); };
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormCreate(ui::TObject* Sender) {
    TF_DetailGrid5::FormCreate(Sender);
    // The bytes go with the row, in the save's own transaction.
    OnCommit = [this](bool exclusao) {
        if (!exclusao) GravaBytes();
    };
}

TF_Titulo_Pagar_Detalhe_Anexos::~TF_Titulo_Pagar_Detalhe_Anexos() {
    if (F_Titulo_Pagar_Detalhe_Anexos == this) F_Titulo_Pagar_Detalhe_Anexos = nullptr;
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(ui::TObject* Sender) {
    arquivoAnexado.clear();
    bytes_.clear();
    bytesLidos_ = false;
    FirstTabField = edtArquivo;
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(ui::TObject* Sender) {
    if (edtArquivo->CanFocus()) edtArquivo->SetFocus();
    TF_DetailGrid5::B_NovoClick(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(ui::TObject*) {
    ui::FileDialogOptions opcoes;
    opcoes.filter = QStringLiteral("*.*|*.*");
    const QString escolhido = ui::OpenFileDialog(opcoes);
    if (escolhido.isEmpty()) return;
    arquivoAnexado = escolhido;
    bytesLidos_ = false;
    if (edtDescricao->CanFocus()) edtDescricao->SetFocus();
    db::Query& linha = *MainTable;
    if (!forms::EmEdicao(linha)) linha.Edit();
    linha.FieldByName(QStringLiteral("NOME_ARQUIVO")).SetAsString(QFileInfo(escolhido).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(ui::TObject* Sender, int& Key, ui::TShiftState) {
    if (Key == ui::VK_F3) B_AnexoClick(Sender);
}

bool TF_Titulo_Pagar_Detalhe_Anexos::LeArquivoAnexado() {
    if (arquivoAnexado.isEmpty()) return true;
    QFile arquivo(arquivoAnexado);
    if (!arquivo.open(QIODevice::ReadOnly)) {
        ui::MessageDlg(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2. Nada foi gravado.")
                           .arg(arquivoAnexado, arquivo.errorString()),
                       ui::MsgDlgType::Error, ui::mbOK);
        return false;
    }
    bytes_ = arquivo.readAll();
    bytesLidos_ = true;
    return true;
}

void TF_Titulo_Pagar_Detalhe_Anexos::GravaBytes() {
    if (!bytesLidos_) return;
    db::Query grava(db::Data_Base());
    grava.SQL = {QStringLiteral("UPDATE ORBEX_FIN.TITULO_PAGAR_ANEXOS SET ARQUIVO = :ARQUIVO"),
                 QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")};
    grava.ParamByName(QStringLiteral("ARQUIVO")).SetAsBytes(bytes_);
    grava.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetValue(MainTable->FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    grava.ExecSQL();
    arquivoAnexado.clear();
    bytes_.clear();
    bytesLidos_ = false;
}

// ---- The title editor's attachment list ---------------------------------------

void TF_Titulo_Pagar_Detalhe::CriaAnexos() {
    Q_TituloPagarAnexos.Name = QStringLiteral("Q_TituloPagarAnexos");
    Q_TituloPagarAnexos.SQL = {
        QStringLiteral("SELECT /*PRG #4044*/ ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO"),
        QStringLiteral("  FROM ORBEX_FIN.TITULO_PAGAR_ANEXOS"),
        QStringLiteral(" WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"),
        QStringLiteral(" ORDER BY ID_TITULO_PAGAR_ANEXOS"),
    };
    Q_TituloPagarAnexos.CachedUpdates = true;
    Q_TituloPagarAnexos.UpdateObject = &UPD_TituloPagarAnexos;
    UPD_TituloPagarAnexos.InsertSQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.TITULO_PAGAR_ANEXOS (ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR, DESCRICAO, NOME_ARQUIVO)"),
        QStringLiteral("VALUES (:ID_TITULO_PAGAR_ANEXOS, :SEQUENCIAL_TITULO_PAGAR, :DESCRICAO, :NOME_ARQUIVO)"),
    };
    UPD_TituloPagarAnexos.ModifySQL = {
        QStringLiteral("UPDATE ORBEX_FIN.TITULO_PAGAR_ANEXOS"),
        QStringLiteral("   SET ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS, SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR,"),
        QStringLiteral("       DESCRICAO = :DESCRICAO, NOME_ARQUIVO = :NOME_ARQUIVO"),
        QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"),
    };
    UPD_TituloPagarAnexos.DeleteSQL = {
        QStringLiteral("DELETE FROM ORBEX_FIN.TITULO_PAGAR_ANEXOS WHERE ID_TITULO_PAGAR_ANEXOS = :OLD_ID_TITULO_PAGAR_ANEXOS"),
    };
    Q_TituloPagarAnexos.AfterOpen = [this](db::DataSet& d) { Q_TituloPagarAnexosAfterOpen(d); };
    Q_TituloPagarAnexos.AfterInsert = [this](db::DataSet& d) { Q_TituloPagarAnexosAfterInsert(d); };
    Q_TituloPagarAnexos.BeforePost = [this](db::DataSet& d) { Q_TituloPagarAnexosBeforePost(d); };

    QWidget* aba = tabAnexos->ClientWidget();
    B_AdicionaAnexos = tpBotaoAnexo(aba, QStringLiteral("B_AdicionaAnexos"), QStringLiteral("&Adiciona"), QStringLiteral("Adiciona Anexo"), 8);
    B_ModificaAnexos = tpBotaoAnexo(aba, QStringLiteral("B_ModificaAnexos"), QStringLiteral("&Modifica"), QStringLiteral("Modifica Anexo"), 92);
    B_ExcluiAnexos = tpBotaoAnexo(aba, QStringLiteral("B_ExcluiAnexos"), QStringLiteral("E&xclui   "), QStringLiteral("Exclui Anexo"), 176);
    cxGridAnexos = new ui::TDBGrid(aba, QStringLiteral("cxGridAnexos"));
    cxGridAnexos->SetBounds(8, 30, 740, 300);
    cxGridAnexos->SetReadOnly(true);
    cxGridAnexos->SetDataSource(&DS_TituloPagarAnexos);
    cxGridAnexos->AddColumn(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"), 420);
    cxGridAnexos->AddColumn(QStringLiteral("NOME_ARQUIVO"), QStringLiteral("Arquivo"), 290);
    cxGridAnexos->OnDblClick = [this](ui::TObject* s) { B_ModificaAnexosClick(s); };
    B_AdicionaAnexos->OnClick = [this](ui::TObject* s) { B_AdicionaAnexosClick(s); };
    B_ModificaAnexos->OnClick = [this](ui::TObject* s) { B_ModificaAnexosClick(s); };
    B_ExcluiAnexos->OnClick = [this](ui::TObject* s) { B_ExcluiAnexosClick(s); };
    // The file name is the grid's link: a click on it opens the stored file.
    cxGridAnexos->OnCellClick = [this](ui::TObject* s) {
        const ui::TColumn* coluna = cxGridAnexos->SelectedColumn();
        if (coluna != nullptr && coluna->FieldName() == QLatin1String("NOME_ARQUIVO")) cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(s);
    };
    tabAnexos->OnShow = [this](ui::TObject* s) { tabAnexosShow(s); };
    ui::Create<TF_Titulo_Pagar_Detalhe_Anexos>(this);
}

void TF_Titulo_Pagar_Detalhe::tabAnexosShow(ui::TObject*) {
    Q_TituloPagarAnexos.Close();
    Q_TituloPagarAnexos.ParamByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
    Q_TituloPagarAnexos.Open();
    B_AdicionaAnexos->SetEnabled(true);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterOpen(db::DataSet&) {
    const bool temAnexos = !Q_TituloPagarAnexos.IsEmpty();
    B_ModificaAnexos->SetEnabled(temAnexos);
    B_ExcluiAnexos->SetEnabled(temAnexos);
}

void TF_Titulo_Pagar_Detalhe::B_AdicionaAnexosClick(ui::TObject*) {
    db::Query& t = Titulo();
    if (B_AdicionaAnexos->Enabled() && forms::EmEdicao(t)) {
        if (GoodsReturnAnexos()) {
            if (t.State() == db::DataSetState::Insert) Gravar(t);
            if (!Q_TituloPagarAnexos.Active()) tabAnexosShow(nullptr);
            Q_TituloPagarAnexos.Append();
            F_Titulo_Pagar_Detalhe_Anexos->MainTable = &Q_TituloPagarAnexos;
            ui::ShowModal(*F_Titulo_Pagar_Detalhe_Anexos);
        } else {
            if (t.State() == db::DataSetState::Insert) {
                Grava();
                if (!Editando()) t.Edit();
            }
            if (!Q_TituloPagarAnexos.Active()) tabAnexosShow(nullptr);
            F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(Q_TituloPagarAnexos);
        }
    }
    if (!v_nota_entrada_fechado && !Editando()) t.Edit();
    tabAnexosShow(nullptr);
}

void TF_Titulo_Pagar_Detalhe::B_ModificaAnexosClick(ui::TObject*) {
    if (!B_ModificaAnexos->Enabled() || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    db::Query& t = Titulo();
    if (t.State() == db::DataSetState::Insert) {
        if (GoodsReturnAnexos()) {
            Gravar(t);
        } else {
            Grava();
        }
        if (!Editando()) t.Edit();
    }
    if (GoodsReturnAnexos()) {
        Q_TituloPagarAnexos.Edit();
        F_Titulo_Pagar_Detalhe_Anexos->MainTable = &Q_TituloPagarAnexos;
        ui::ShowModal(*F_Titulo_Pagar_Detalhe_Anexos);
    } else {
        F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(Q_TituloPagarAnexos);
    }
}

void TF_Titulo_Pagar_Detalhe::B_ExcluiAnexosClick(ui::TObject*) {
    if (!B_ExcluiAnexos->Enabled() || !Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    if (GoodsReturnAnexos()) {
        // Removed from the list only; the title's next save takes it to the database.
        Q_TituloPagarAnexos.Delete();
        return;
    }
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(Q_TituloPagarAnexos, true, 0);
    tabAnexosShow(nullptr);
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosAfterInsert(db::DataSet&) {
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetAsFloat(ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_TITULO_PAGAR_ANEXOS")));
    Q_TituloPagarAnexos.FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .SetValue(Titulo().FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).Value());
}

void TF_Titulo_Pagar_Detalhe::Q_TituloPagarAnexosBeforePost(db::DataSet&) {
    if (Q_TituloPagarAnexos.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório anexar um arquivo. Por favor verifique."), ui::MsgDlgType::Error,
                       ui::mbOK);
        db::Abort();
    }
    if (Q_TituloPagarAnexos.FieldByName(QStringLiteral("DESCRICAO")).AsString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("OPERAÇÃO NÃO PERMITIDA! É Obrigatório informar a Descrição do Arquivo. Por favor verifique."),
                       ui::MsgDlgType::Error, ui::mbOK);
        db::Abort();
    }
    // Read now, so that a file that cannot be read leaves nothing stored.
    if (F_Titulo_Pagar_Detalhe_Anexos != nullptr && !F_Titulo_Pagar_Detalhe_Anexos->LeArquivoAnexado()) db::Abort();
}

void TF_Titulo_Pagar_Detalhe::cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(ui::TObject*) {
    if (!Q_TituloPagarAnexos.Active() || Q_TituloPagarAnexos.IsEmpty()) return;
    db::Query anexo(db::Data_Base());
    anexo.SQL = {QStringLiteral("SELECT NOME_ARQUIVO, ARQUIVO FROM ORBEX_FIN.TITULO_PAGAR_ANEXOS"),
                 QStringLiteral(" WHERE ID_TITULO_PAGAR_ANEXOS = :ID_TITULO_PAGAR_ANEXOS")};
    anexo.ParamByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS"))
        .SetValue(Q_TituloPagarAnexos.FieldByName(QStringLiteral("ID_TITULO_PAGAR_ANEXOS")).Value());
    anexo.Open();
    if (anexo.IsEmpty()) return;
    AbreAnexo(anexo.FieldByName(QStringLiteral("NOME_ARQUIVO")).AsString(), anexo.FieldByName(QStringLiteral("ARQUIVO")).AsBytes());
}
