#pragma once

// The postal-code lookup's identification of the installation: every request to
// the postal-code service (WS_CEP) carries an authentication hash of the database
// name and the company's CNPJ, and a description of the connection.
//
// The values agreed with the service are settings of the installation (through the
// frame's reader: the environment variable, else the item of faturamento.conf):
//   ORBEX_CEP_PREFIXO        [cep] prefixo         two decimal digits
//   ORBEX_CEP_SUFIXO         [cep] sufixo          seven decimal digits
//   ORBEX_CEP_CODIGO_SERVICO [cep] codigo_servico  one decimal digit
// They are never logged or shown: an error names the setting, not its value.

#include <QString>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/Forms.h"

namespace ui {
class TButton;
class TDBGrid;
class TEdit;
class TLabel;
class TMenuItem;
class TNumEdit;
class TPanel;
class TPopupMenu;
}  // namespace ui

// The authentication values of the settings; std::runtime_error naming the setting
// when one is missing or not of its digits.
struct TAutenticacaoCEP {
    QString Prefixo;
    QString Sufixo;
    QString CodigoServico;
};
TAutenticacaoCEP AutenticacaoCEPConfigurada();

// MD5 of prefix + Texto + suffix (one byte a character), as 32 upper-case
// hexadecimal digits.
QString GerarHashAutenticacao(const QString& Texto);
QString GerarHashAutenticacao(const QString& Texto, const TAutenticacaoCEP& Autenticacao);

// The database name (upper case) followed by the digits of the current company's
// CNPJ; empty when the company has no row. Database errors are raised.
QString IdentificacaoCliente();

// "SR:" server host " CL:" client host " DB:" database " U:" OS user " UC:" the
// logged-in database user, of the shared connection, in one query.
QString InformacaoSessao();

// The hash sent as pHashAut: of IdentificacaoCliente() followed by the service code.
QString HashAutenticacaoCEP();

// A postal code with "-" put before its sixth character (at the end of a shorter
// text); an empty text stays empty.
QString InsereHifenCEP(const QString& cep);

// One looked-up address.
struct TDadosCEP {
    double IDCidade = 0;
    QString CodigoMunicipio;
    QString CEP;  // five digits, a dash, three digits
    QString Endereco;
    QString UF;
    QString Municipio;
    QString Bairro;
};

// The postal-code lookup ("Pesquisa CEP"): Consulta looks one postal code up without
// showing the form and adds the city and postal code it learns to ORBEX_FIN.CIDADE
// and ORBEX_FIN.CEP; Pesquisa shows the form as a search by address.
class TF_CEP : public ui::TForm {
public:
    explicit TF_CEP(QWidget* owner);
    ~TF_CEP() override;

    ui::TPanel* Panel1;
    ui::TLabel* Label1;
    ui::TEdit* edMunicipio;
    ui::TLabel* Label2;
    ui::TEdit* edUF;
    ui::TLabel* Label3;
    ui::TEdit* edEndereco;
    ui::TLabel* Label4;
    ui::TEdit* edBairro;
    ui::TLabel* Label5;
    ui::TNumEdit* edLimite;
    ui::TLabel* Label6;
    ui::TDBGrid* cxGrid1DBTableView1;
    ui::TPanel* ToolBar1;
    ui::TButton* B_OK;
    ui::TButton* B_Cancela;
    ui::TButton* B_Localiza;
    ui::TPopupMenu* PopupMenu1;
    ui::TMenuItem* Pesquisar1;
    ui::TMenuItem* OK1;
    ui::TMenuItem* Cancela1;

    db::MemTable mtResultado;
    db::DataSource DS_Resultado{&mtResultado};

    TDadosCEP Dados;

    // 0 found (Dados filled, tables synchronised), -1 the service returned nothing,
    // 9 any failure; what Dados received before a failure stays.
    int Consulta(const QString& pCEP);
    // Shows the form; OK gives Consulta of the current row's postal code, else -2.
    int Pesquisa();
    void SincronizaTabelas();
    void Inicializa();

    void B_LocalizaClick(ui::TObject* Sender);
    void B_OKClick(ui::TObject* Sender);
    void B_CancelaClick(ui::TObject* Sender);
    void cxGrid1DBTableView1DblClick(ui::TObject* Sender);
};

extern TF_CEP* F_CEP;
