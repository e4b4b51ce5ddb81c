#pragma once

// The taxpayer-registration lookup ("Consulta Cadastro"): asks the state tax
// service, through the e-doc manager's HTTP interface, whether a CNPJ is
// registered and active in a state. Callers create the form, call ConsultaCNPJ
// without showing it and act on the result; each reply stays a day in
// ORBEX.CACHE_CADASTRO.

#include <QString>

#include <chrono>

#include "platform/ui/Forms.h"

namespace ui {
class TButton;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TRadioButton;
}  // namespace ui

class TF_CEP;

enum TTipoDocumentoConsulta { tdCNPJ, tdIE, tdCPF };

// One reply of the registry, as read tag by tag.
struct TXMLCadastro {
    QString XML;
    QString SituacaoRetorno;
    QString MotivoRetorno;
    QString SituacaoCadastro;
    QString Nome;
    QString Fantasia;
    QString CNPJ;
    QString IE;
    QString Endereco;
    QString Numero;
    QString Bairro;
    QString Cidade;
    QString CEP;
    QString UF;
    QString RegimeApuracao;
    QString CNAE;
};

// A text of the reply with "&amp;", "&lt;", "&gt;", "&quot;" and decimal
// character references ("&#233;") turned into their characters. Any other
// sequence that begins with an ampersand throws std::runtime_error.
QString DecodificaHTML(const QString& texto);

class TF_SEFAZ : public ui::TForm {
public:
    explicit TF_SEFAZ(QWidget* owner);
    ~TF_SEFAZ() override;

    ui::TLabel* Label1;
    ui::TComboBox* cmbUF;
    ui::TLabel* LTipoDocumento;
    ui::TEdit* edDocumento;
    ui::TButton* cxButton1;
    ui::TLabel* Label2;
    ui::TLabel* L_progresso;
    ui::TPanel* Panel1;
    ui::TLabel* Label3;
    ui::TLabel* L_nome;
    ui::TLabel* Label4;
    ui::TRadioButton* R_endereco1;
    ui::TLabel* Label5;
    ui::TLabel* L_cep;
    ui::TRadioButton* R_endereco2;
    ui::TButton* b_confirmar;

    double CodigoEmpresa = 0;
    TTipoDocumentoConsulta TipoDocumento = tdCNPJ;
    QString Documento;
    int Resultado = 0;
    int v_Height = 0;
    TXMLCadastro XMLCadastro;

    // Transport settings of the installation. CaFile (PEM) defaults to the
    // environment's ORBEX_CA_FILE; empty trusts the system's CAs. A manager
    // reached over HTTPS is always verified. The manager's read limit is on
    // silence (StallTimeout): a slow but steady reply is read, up to the finite
    // TotalTimeout.
    QString CaFile;
    std::chrono::milliseconds ConnectTimeout{std::chrono::milliseconds(12000)};
    std::chrono::milliseconds StallTimeout{std::chrono::milliseconds(12000)};
    std::chrono::milliseconds TotalTimeout{std::chrono::milliseconds(60000)};

    // The form's own postal-code lookup, created and freed with it.
    TF_CEP* F_CEP = nullptr;

    void FormCreate(ui::TObject* Sender);
    void FormShow(ui::TObject* Sender);
    void FormDestroy(ui::TObject* Sender);
    void cmbUFKeyPress(ui::TObject* Sender, QChar& Key);
    void cxButton1Click(ui::TObject* Sender);
    void b_confirmarClick(ui::TObject* Sender);

    // The interactive consultation: shows the form modally and returns Resultado when
    // it closes (0, 1 or 3 after "C&onfirmar"; -1 or 9 after declining a new attempt;
    // else what the last attempt left).
    int ConsultaNovoCNPJ(double CodigoEmpresa, const QString& CNPJ);

    // 0: the registration is active; 1: it exists and is not active; -1: no
    // status was obtained (no manager parameters, no connection, an error reply,
    // any other status). The company whose parameters go with the request is the
    // connection's current one, whatever CodigoEmpresa says.
    int ConsultaCNPJ(double CodigoEmpresa, const QString& CNPJ, const QString& UF);
    QString NomeDocumento() const;
    void Inicializa(double CodigoEmpresa);
    static bool FindString(const QString& sSubString, const QString& sString);
    static QString GetValueTag(const QString& sTag, const QString& sXML);

private:
    void ConsultaCadastroManager(const QString& CNPJ, const QString& UF, TXMLCadastro& Cadastro);
    int EscolheCadastro(const QString& CNPJ);
    void Progresso(const QString& texto);
    void MostraCadastro();
};

extern TF_SEFAZ* F_SEFAZ;
