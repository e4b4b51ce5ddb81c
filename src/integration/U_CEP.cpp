/*
 * Looks postal codes and addresses up in a web service and stores what a lookup teaches in the
 * local city and postal-code tables. Requests carry a connection description and an MD5 hash made
 * from the installation's identity and three configured values. A search by address fills a memory
 * table behind the grid, and the row accepted there goes through the same single-code lookup,
 * which fills Dados and then synchronises the tables. The city is settled before the postal code,
 * whose row stores the city's id. The single-code lookup turns exceptions into a return code,
 * while the search button lets them pass.
 */
#include "src/integration/U_CEP.h"

#include <stdexcept>

#include <QCryptographicHash>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/EditCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"

#include "src/frame/U_ORBEX.h"
#include "src/integration/WS_CEP.h"

#include "src/frame/U_ORBEX_Texto.h"

TF_CEP* F_CEP = nullptr;

namespace {


// One agreed value: exactly `digitos` decimal digits.
QString cepValorAcordado(const char* variavel, const QString& chave, qsizetype digitos, const char* descricao)
{
    const QString valor = TextoConfigurado(variavel, chave);
    // The length is checked first and then each character against '0' to '9', which admits ASCII
    // digits only. With two digits required, "42" passes, while "4", "4a" and an empty value fail.
    bool soDigitos = valor.size() == digitos;
    for (const QChar c : valor)
        soDigitos = soDigitos && c >= u'0' && c <= u'9';
    // The key is shown without its section, because the message already prints [cep]:
    // "cep/prefixo" appears as "prefixo".
    if (!soDigitos)
        throw std::runtime_error(QStringLiteral("%1 do serviço de CEP não está configurado ou não tem %2 dígito(s) "
                                                "(%3 ou [cep] %4 do arquivo de configuração).")
                                     .arg(QString::fromUtf8(descricao))
                                     .arg(digitos)
                                     .arg(QString::fromLatin1(variavel), chave.section(u'/', 1))
                                     .toStdString());
    return valor;
}

}  // namespace

// The service and the registry write postal codes as eight digits; the plant keeps
// them with the dash.
QString InsereHifenCEP(const QString& cep)
{
    if (cep.isEmpty())
        return cep;
    QString comHifen = cep;
    // The position is capped at the text's length because QString::insert pads with spaces when
    // asked to insert beyond the end. "01310100" becomes "01310-100" and "123" becomes "123-". The
    // input has to come without a dash, since none is looked for here.
    comHifen.insert(qMin<qsizetype>(5, comHifen.size()), u'-');
    return comHifen;
}

TAutenticacaoCEP AutenticacaoCEPConfigurada()
{
    // The initialisers follow the order of the struct's fields and are evaluated left to right, so
    // with several bad settings the error names the first of prefix, suffix and service code.
    return {cepValorAcordado("ORBEX_CEP_PREFIXO", QStringLiteral("cep/prefixo"), 2, "O prefixo de autenticação"),
            cepValorAcordado("ORBEX_CEP_SUFIXO", QStringLiteral("cep/sufixo"), 7, "O sufixo de autenticação"),
            cepValorAcordado("ORBEX_CEP_CODIGO_SERVICO", QStringLiteral("cep/codigo_servico"), 1,
                             "O código de serviço")};
}

QString GerarHashAutenticacao(const QString& Texto, const TAutenticacaoCEP& Autenticacao)
{
    // Latin-1 keeps an accented letter such as "Ç" in one byte. UTF-8 would give it two and so
    // produce a different digest for the same text.
    const QByteArray bytes = (Autenticacao.Prefixo + Texto + Autenticacao.Sufixo).toLatin1();
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex()).toUpper();
}

QString GerarHashAutenticacao(const QString& Texto)
{
    // This overload reads the settings on each call and therefore throws when one of them is
    // missing or malformed.
    return GerarHashAutenticacao(Texto, AutenticacaoCEPConfigurada());
}

QString IdentificacaoCliente()
{
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT UPPER(SUBSTR(ORBEX.SYS_CONTEXT('USERENV', 'DB_NAME'), 1, 100)) BANCO,"),
        QStringLiteral("       SUBSTR(ORBEX.SO_NUMERO(E.CGC), 1, 100) CNPJ"),
        QStringLiteral("  FROM ORBEX_FIS.EMPRESA E"),
        QStringLiteral(" WHERE E.CODIGO_EMPRESA = ORBEX.PKG_ORBEX__GET_EMPRESA()"),
    };
    q.Open();
    // Without a company row the identity is empty and no error is raised, so HashAutenticacaoCEP
    // then hashes the service code alone between prefix and suffix.
    if (q.IsEmpty())
        return {};
    return q.FieldByName(QStringLiteral("BANCO")).AsString() + q.FieldByName(QStringLiteral("CNPJ")).AsString();
}

QString InformacaoSessao()
{
    // Each context value has its own COALESCE because concatenating a null would make the whole
    // description null. The statement has no FROM and so gives one row, which is why the result is
    // read without an empty test.
    db::Query q(db::Data_Base());
    q.SQL = {
        QStringLiteral("SELECT 'SR:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'SERVER_HOST'), '') ||"),
        QStringLiteral("       ' CL:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'HOST'), '') ||"),
        QStringLiteral("       ' DB:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'DB_NAME'), '') ||"),
        QStringLiteral("       ' U:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'OS_USER'), '') ||"),
        QStringLiteral("       ' UC:' || COALESCE(ORBEX.SYS_CONTEXT('USERENV', 'SESSION_USER'), '') INFO"),
    };
    q.Open();
    return q.FieldByName(QStringLiteral("INFO")).AsString();
}

QString HashAutenticacaoCEP()
{
    // The settings are read once and the same copy supplies the service code, prefix and suffix.
    // The digest covers, in this order, prefix, database name, CNPJ digits, service code and
    // suffix.
    const TAutenticacaoCEP autenticacao = AutenticacaoCEPConfigurada();
    return GerarHashAutenticacao(IdentificacaoCliente() + autenticacao.CodigoServico, autenticacao);
}

TF_CEP::TF_CEP(QWidget* owner) : ui::TForm(owner, QStringLiteral("F_CEP"))
{
    SetCaption(QStringLiteral("Pesquisa CEP"));
    SetPosition(ui::poScreenCenter);
    SetClientSize(640, 400);

    Panel1 = new ui::TPanel(this, QStringLiteral("Panel1"));
    Panel1->SetBounds(0, 0, 640, 104);
    Panel1->SetCaption(QString());
    const auto rotulo = [this](const char* nome, const QString& texto, int x, int y, int w) {
        auto* l = new ui::TLabel(Panel1, QString::fromLatin1(nome));
        l->SetBounds(x, y, w, 13);
        l->SetCaption(texto);
        return l;
    };
    const auto campo = [this](const char* nome, int x, int y, int w) {
        auto* e = new ui::TEdit(Panel1, QString::fromLatin1(nome));
        e->SetBounds(x, y, w, 21);
        e->SetCharCase(ui::ecUpperCase);
        return e;
    };
    Label1 = rotulo("Label1", QStringLiteral("Município"), 12, 8, 120);
    edMunicipio = campo("edMunicipio", 12, 24, 300);
    Label2 = rotulo("Label2", QStringLiteral("UF"), 324, 8, 40);
    edUF = campo("edUF", 324, 24, 40);
    Label3 = rotulo("Label3", QStringLiteral("Endereço"), 12, 52, 120);
    edEndereco = campo("edEndereco", 12, 68, 300);
    Label4 = rotulo("Label4", QStringLiteral("Bairro"), 324, 52, 120);
    edBairro = campo("edBairro", 324, 68, 180);
    Label5 = rotulo("Label5", QStringLiteral("Limitar ao máximo"), 516, 8, 110);
    edLimite = new ui::TNumEdit(Panel1, QStringLiteral("edLimite"));
    edLimite->SetBounds(516, 24, 50, 21);
    // Without decimals the value converts to int in B_LocalizaClick with nothing cut off. The
    // initial limit of 30 is what a search sends if the user leaves the field alone.
    edLimite->SetDecimalPlaces(0);
    edLimite->SetValue(30);
    Label6 = rotulo("Label6", QStringLiteral("Resultados"), 572, 28, 60);

    // The fields are defined before CreateDataSet and before the grid is bound. Their names are
    // shared by the grid columns, B_LocalizaClick and Pesquisa, so a rename has to be made in all
    // of them.
    mtResultado.AddFieldDef(QStringLiteral("Cep"), db::FieldType::String, 20);
    mtResultado.AddFieldDef(QStringLiteral("Endereco"), db::FieldType::String, 100);
    mtResultado.AddFieldDef(QStringLiteral("Bairro"), db::FieldType::String, 100);
    mtResultado.AddFieldDef(QStringLiteral("Municipio"), db::FieldType::String, 100);
    mtResultado.AddFieldDef(QStringLiteral("Uf"), db::FieldType::String, 20);
    mtResultado.CreateDataSet();

    cxGrid1DBTableView1 = new ui::TDBGrid(this, QStringLiteral("cxGrid1DBTableView1"));
    cxGrid1DBTableView1->SetBounds(0, 104, 640, 256);
    cxGrid1DBTableView1->SetReadOnly(true);
    cxGrid1DBTableView1->SetDataSource(&DS_Resultado);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("Cep"), QStringLiteral("CEP"), 80);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("Endereco"), QStringLiteral("Endereco"), 220);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("Bairro"), QStringLiteral("Bairro"), 130);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("Municipio"), QStringLiteral("Municipio"), 130);
    cxGrid1DBTableView1->AddColumn(QStringLiteral("Uf"), QStringLiteral("UF"), 40);

    ToolBar1 = new ui::TPanel(this, QStringLiteral("ToolBar1"));
    ToolBar1->SetBounds(0, 360, 640, 40);
    ToolBar1->SetCaption(QString());
    const auto botao = [this](const char* nome, const QString& texto, int x) {
        auto* b = new ui::TButton(ToolBar1, QString::fromLatin1(nome));
        b->SetBounds(x, 8, 90, 25);
        b->SetCaption(texto);
        return b;
    };
    B_OK = botao("B_OK", QStringLiteral("&OK"), 344);
    B_Cancela = botao("B_Cancela", QStringLiteral("&Cancela"), 442);
    B_Localiza = botao("B_Localiza", QStringLiteral("&Localizar"), 540);

    PopupMenu1 = new ui::TPopupMenu(this, QStringLiteral("PopupMenu1"));
    Pesquisar1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Pesquisar1"));
    Pesquisar1->SetCaption(QStringLiteral("&Localizar"));
    Pesquisar1->SetShortCut(ui::TextToShortCut(QStringLiteral("F3")));
    OK1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("OK1"));
    OK1->SetCaption(QStringLiteral("OK"));
    OK1->SetShortCut(ui::TextToShortCut(QStringLiteral("Enter")));
    Cancela1 = new ui::TMenuItem(PopupMenu1, QStringLiteral("Cancela1"));
    Cancela1->SetCaption(QStringLiteral("Cancela"));
    Cancela1->SetShortCut(ui::TextToShortCut(QStringLiteral("Esc")));
    cxGrid1DBTableView1->SetPopupMenu(PopupMenu1);

    B_Localiza->OnClick = [this](ui::TObject* s) { B_LocalizaClick(s); };
    B_OK->OnClick = [this](ui::TObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](ui::TObject* s) { B_CancelaClick(s); };
    cxGrid1DBTableView1->OnDblClick = [this](ui::TObject* s) { cxGrid1DBTableView1DblClick(s); };
    // The menu items press the buttons instead of calling the handlers, so F3, Enter and Esc
    // follow the same path as a mouse click.
    Pesquisar1->OnClick = [this](ui::TObject*) { B_Localiza->Click(); };
    OK1->OnClick = [this](ui::TObject*) { B_OK->Click(); };
    Cancela1->OnClick = [this](ui::TObject*) { B_Cancela->Click(); };
}

TF_CEP::~TF_CEP()
{
    if (F_CEP == this)
        F_CEP = nullptr;
}

void TF_CEP::Inicializa()
{
    Dados = TDadosCEP{};
}

int TF_CEP::Consulta(const QString& pCEP)
{
    // The dash is removed only from a nine-character text that has it in sixth place: "01310-100"
    // is sent as "01310100". Any other form goes to the service unchanged.
    QString codigo = pCEP;
    if (codigo.size() == 9 && codigo.at(5) == u'-')
        codigo.remove(5, 1);
    try {
        // Cleared before the first call that can fail, so a lookup that ends in 9 or -1 does not
        // leave the previous address in Dados.
        Inicializa();
        const ws_cep::ITZVCep servico = ws_cep::GetITZVCep();
        const QString pInfo = InformacaoSessao();
        const QString pHashAut = HashAutenticacaoCEP();
        const ws_cep::CepStructArray itens = servico.ConsultaCep(pHashAut, codigo, pInfo);
        if (itens.empty())
            return -1;
        // When the service returns several items, only the first is used.
        const ws_cep::CepStruct& item = itens.front();
        Dados.CodigoMunicipio = item.cod_munic;
        // The dash is added here because SincronizaTabelas both searches and inserts the code
        // exactly as Dados holds it.
        Dados.CEP = InsereHifenCEP(item.cep);
        Dados.Endereco = item.endereco;
        Dados.UF = item.uf;
        Dados.Municipio = item.nome_munic;
        Dados.Bairro = item.bairro;
        // A failure in the tables also ends in 9, although the address fields of Dados are already
        // filled by then.
        SincronizaTabelas();
        return 0;
    } catch (const std::exception&) {
        return 9;
    }
}

void TF_CEP::SincronizaTabelas()
{
    db::Database& base = db::Data_Base();
    db::Query Q_Cidade(base);
    Q_Cidade.SQL = {
        QStringLiteral("SELECT ID_CIDADE"),
        QStringLiteral("  FROM ORBEX_FIN.CIDADE"),
        QStringLiteral(" WHERE UF = :UF"),
        QStringLiteral("   AND DESCRICAO = :DESCRICAO"),
    };
    // The city is matched by state and by its name exactly as the service wrote it, not by the
    // IBGE code.
    Q_Cidade.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
    Q_Cidade.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
    Q_Cidade.Open();
    if (!Q_Cidade.IsEmpty()) {
        Dados.IDCidade = Q_Cidade.FieldByName(QStringLiteral("ID_CIDADE")).AsFloat();
    } else {
        // The IBGE code is needed only for a city that has to be inserted. It is converted before
        // the sequence is used, so an unreadable code stops the method with no number taken and no
        // row written.
        bool numero = false;
        const qlonglong ibge = Dados.CodigoMunicipio.trimmed().toLongLong(&numero);
        if (!numero)
            throw std::runtime_error("Código de município inválido na resposta do serviço de CEP.");
        Dados.IDCidade = ProximaSequencia(QStringLiteral("ORBEX_FIN.SQ_CIDADE"));
        db::Query novo(base);
        novo.SQL = {
            QStringLiteral("INSERT INTO ORBEX_FIN.CIDADE (ID_CIDADE, CODIGO, DESCRICAO, UF, CODIGO_MUNICIPIO_IBGE)"),
            QStringLiteral("VALUES (:ID_CIDADE, :CODIGO, :DESCRICAO, :UF, :CODIGO_MUNICIPIO_IBGE)"),
        };
        novo.ParamByName(QStringLiteral("ID_CIDADE")).SetAsFloat(Dados.IDCidade);
        // A city created here gets its generated id as its CODIGO too.
        novo.ParamByName(QStringLiteral("CODIGO")).SetAsFloat(Dados.IDCidade);
        novo.ParamByName(QStringLiteral("DESCRICAO")).SetAsString(Dados.Municipio);
        novo.ParamByName(QStringLiteral("UF")).SetAsString(Dados.UF);
        novo.ParamByName(QStringLiteral("CODIGO_MUNICIPIO_IBGE")).SetAsFloat(static_cast<double>(ibge));
        novo.ExecSQL();
    }
    Q_Cidade.Close();

    db::Query Q_Cep(base);
    Q_Cep.SQL = {
        QStringLiteral("SELECT CEP"),
        QStringLiteral("  FROM ORBEX_FIN.CEP"),
        QStringLiteral(" WHERE CEP = :CEP"),
    };
    Q_Cep.ParamByName(QStringLiteral("CEP")).SetAsString(Dados.CEP);
    Q_Cep.Open();
    // A postal code already registered is left as it is: its street, district and city are not
    // updated from the reply.
    if (!Q_Cep.IsEmpty())
        return;
    Q_Cep.Close();
    db::Query novo(base);
    novo.SQL = {
        QStringLiteral("INSERT INTO ORBEX_FIN.CEP (CEP, LOGRADOURO, CODIGO_CIDADE, BAIRRO)"),
        QStringLiteral("VALUES (:CEP, :LOGRADOURO, :CODIGO_CIDADE, :BAIRRO)"),
    };
    novo.ParamByName(QStringLiteral("CEP")).SetAsString(Dados.CEP);
    novo.ParamByName(QStringLiteral("LOGRADOURO")).SetAsString(Dados.Endereco);
    // The id comes from whichever branch ran above, either the city found or the one just
    // inserted.
    novo.ParamByName(QStringLiteral("CODIGO_CIDADE")).SetAsFloat(Dados.IDCidade);
    novo.ParamByName(QStringLiteral("BAIRRO")).SetAsString(Dados.Bairro);
    novo.ExecSQL();
}

int TF_CEP::Pesquisa()
{
    // OK on an empty grid counts as a cancelled search, because there is no current row to read a
    // code from.
    if (ShowModal() != ui::mrOk || mtResultado.IsEmpty())
        return -2;
    return Consulta(mtResultado.FieldByName(QStringLiteral("Cep")).AsString());
}

void TF_CEP::B_LocalizaClick(ui::TObject*)
{
    const ws_cep::ITZVCep servico = ws_cep::GetITZVCep();
    const QString pInfo = InformacaoSessao();
    const QString pHashAut = HashAutenticacaoCEP();
    const ws_cep::CepStructArray itens =
        servico.ConsultaEndereco(pHashAut, edEndereco->Text(), edBairro->Text(), edMunicipio->Text(), edUF->Text(),
                                 static_cast<int>(edLimite->Value()), pInfo);
    // Emptied only after the service has answered, so a search that throws leaves the earlier
    // results in the grid.
    mtResultado.EmptyDataSet();
    for (const ws_cep::CepStruct& item : itens) {
        mtResultado.Append();
        mtResultado.FieldByName(QStringLiteral("Cep")).SetAsString(InsereHifenCEP(item.cep));
        mtResultado.FieldByName(QStringLiteral("Endereco")).SetAsString(item.endereco);
        mtResultado.FieldByName(QStringLiteral("Bairro")).SetAsString(item.bairro);
        mtResultado.FieldByName(QStringLiteral("Municipio")).SetAsString(item.nome_munic);
        mtResultado.FieldByName(QStringLiteral("Uf")).SetAsString(item.uf);
        mtResultado.Post();
    }
    // Appending leaves the cursor on the last row. Going back to the first makes that the one
    // Pesquisa takes when the user presses OK without choosing.
    mtResultado.First();
    cxGrid1DBTableView1->SetFocus();
}

void TF_CEP::B_OKClick(ui::TObject*) { SetModalResult(ui::mrOk); }

void TF_CEP::B_CancelaClick(ui::TObject*) { SetModalResult(ui::mrCancel); }

void TF_CEP::cxGrid1DBTableView1DblClick(ui::TObject*) { B_OK->Click(); }
