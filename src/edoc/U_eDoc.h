#pragma once

// The console of electronic fiscal documents ("Gerenciador e-Doc"). A caller creates
// F_eDoc, calls one entry (the order's invoices, one NF-e, the notes of shipping
// lists), which shows only its tab, loads the company's e-doc settings, warns about
// the digital certificate and shows the console modally; the caller then frees it.
// The console reaches the e-doc manager through its client (manager/ManagerEdoc.h).

#include <functional>
#include <memory>
#include <set>
#include <vector>

#include <QDateTime>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QVariant>

#include "platform/data/DataSet.h"
#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/report/ReportLayout.h"
#include "platform/ui/DBCtrls.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Menus.h"
#include "platform/ui/StdCtrls.h"
#include "src/edoc/manager/ManagerEdoc.h"
#include "src/edoc/nfe/FormaEmissao.h"
#include "src/edoc/pdv/TiposPDV.h"
#include "src/forms/C_Form5.h"

// What gerenciarNFe returns of the note after the console closed.
struct TNFe {
    int id_nota = 0;
    QStringList NFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The CT-e being added to a batch.
struct TCTe {
    int id_cte = 0;
    QStringList CTe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
};

// The MDF-e being added to a batch.
struct TMDFe {
    int id_mdfe = 0;
    QStringList MDFe;
    QString chave_acesso;
    QString descricaoFormaEmissao;
    QString situacao;
    QString descricao_situacao;
    QString retorno_completo;
};

class TF_eDocCancelamento;
class QPrinter;
namespace report {
class PreparedReport;
}
// The select column MARCHANT of a statement over the shipping list R: the number of its
// orders whose representative is the client itself with a commission of composition "R".
QString sqlMarchantRomaneio();
// The boleto operation of the boleto generation form (src/boleto/U_EdocImpressaoBoleto.h).
enum TOperacaoBoleto : int;

class TF_eDoc : public TF_Single_Form5 {
public:
    explicit TF_eDoc(QWidget* owner = nullptr);
    ~TF_eDoc() override;

    // Alert and certificate strips.
    ui::TPanel* pnlAlerta;
    ui::TSpeedButton* btnContingencia;
    ui::TLabel* lblContingencia;
    ui::TPanel* pnlVerificaCertificado;
    ui::TLabel* lblInfoCertificado;
    // Tabs.
    ui::TPageControl* PageControl1;
    ui::TTabSheet* TabSheetNFe;
    ui::TTabSheet* TabSheetCTe;
    ui::TTabSheet* TabSheetNFSe;
    ui::TTabSheet* TabSheetRomaneio;
    ui::TTabSheet* TabSheetOrdemCompra;
    ui::TTabSheet* TabSheetViagem;
    ui::TTabSheet* TabSheetMDFe;
    ui::TGroupBox* GroupCancelamento;
    ui::TDBGrid* DBTVOrdemCompra;
    ui::TDBGrid* DBTVRomaneio;
    // Selection bar.
    ui::TPanel* Panel4;
    ui::TSpeedButton* b_InverterSelecao;
    ui::TSpeedButton* b_DesmarcarTodos;
    ui::TSpeedButton* b_SelecionarTodos;
    ui::TSpeedButton* btnExportaRomaneioExcel;
    ui::TSpeedButton* btnObservacoesRomaneio;
    ui::TSpeedButton* btnObservacoesOrdemCompra;
    // Operations.
    ui::TPanel* Panel1;
    ui::TGroupBox* GroupBoxOperacoes;
    ui::TGroupBox* GroupBoxDanfe;
    ui::TGroupBox* GroupBoxExtras;
    ui::TLabel* LblDanfeDacte;
    ui::TButton* btnEnvia;
    ui::TButton* btnResolve;
    ui::TButton* btnCancela;
    ui::TButton* btnImprime;
    ui::TButton* btnPreview;
    ui::TButton* btnReenvia;
    ui::TButton* btnExporta;
    ui::TButton* btnInutiliza;
    ui::TButton* btnDocumentos;
    ui::TButton* BtnCertificados;
    ui::TButton* btnComprovante;
    ui::TButton* btnEncerra;
    ui::TButton* BtnMonitoramento;
    ui::TButton* btnTermoCompromisso;
    // Manager panel.
    ui::TPanel* pnlGerenciador;
    ui::TPanel* pnlStatusComunicacaoManager;
    ui::TMemo* MemoMensagemFalhaComunicacao;
    ui::TGroupBox* GroupBoxProgresso;
    ui::TRichEdit* RichProgresso;
    ui::TGroupBox* GroupBoxGerenciador;
    ui::TLabel* lblAmbiente;
    ui::TLabel* lblSefaz;
    ui::TLabel* lblScan;
    ui::TLabel* LBLSituacao;
    ui::TComboBox* comboModo;
    ui::TButton* btnAtualizaStatus;
    ui::TGroupBox* GroupBoxMotivoContingencia;
    ui::TComboBox* ComboBoxMotivoContingencia;
    ui::TCheckBox* CheckUtilizaImpressaoEdoc;
    ui::TComboBox* ComboBoxImpressoras;
    // Print panel of companies without NF-e.
    ui::TPanel* Pnl_Impressao;
    ui::TButton* btnImprimeNota;
    ui::TButton* BtnCancelaIntegral;
    ui::TButton* BtnCancelaFormulario;
    ui::TButton* btnComprovanteNota;
    ui::TButton* btnDocumentosNota;
    ui::TLabel* lblInfoDataCertificado;
    // The EPEC watch.
    ui::TTimer TimerStandBy;
    // Holds "Atualiza" back for 180 s after a status query.
    ui::TTimer TimerAtualizaStatus;

    db::Query Q_NFe;
    db::DataSource DS_NFe;
    db::Query Q_OrdemCompra;
    db::DataSource DS_OrdemCompra;
    db::Query Q_Romaneio;
    db::DataSource DS_Romaneio;
    db::Query Q_Parametros;
    db::Query Q_ParametrosVendas;
    db::Query Q_NFeSelecionada;

    // The manager's HTTP client (ServerURL, cookie line, time-outs).
    edoc::ClienteManager IdHTTP1;

    // Flags of the order's dialog, read by the cancellation.
    bool V_ValidaSigSifApuracaoFechamentoAbate = false;
    bool V_ExistGuiaRecolhimento = false;
    bool vPermiteContigenciaFSDA = false;
    bool utilizaSistemaMonitoramento = false;
    bool utilizaIntegracaoSafeTrace = false;
    int V_QtdeReentradaSelecionado = 0;
    double v_sequencial_romaneio_selecionado = 0;

    // Entries.
    void gerenciarOrdemCompra(int id_ordem_compra);
    TNFe gerenciarNFe(int id_nota_fiscal);
    void gerenciarRomaneio();

    void exibirLog(const QString& texto, ui::TColor cor);
    void carregarParametrosEdoc(const QVariant& cnpj);
    void VerificaVencimentoCertificado(const QString& tipo);
    void carregarMotivosContingencia(const QString& texto);
    db::Query* queryAtiva(db::Query* padrao = nullptr);
    void reselecionarNotas(db::DataSet& notas);
    void HabilitarControleContingenciaEPEC(bool Habilitar);
    bool existeGuiaRecolhimentoICMS(double id_ordem_compra, double codigo_empresa);

    // Selection of the lists.
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);
    void b_InverterSelecaoClick(ui::TObject* Sender);
    void marcarOrdemCompra(int valor);
    void inverterOrdemCompra();
    void marcarRomaneio(int valor);
    void inverterRomaneio();

    void FormCreate(ui::TObject* Sender) override;
    void FormShow(ui::TObject* Sender) override;
    void FormClose(ui::TObject* Sender, ui::TCloseAction& Action);

    // The manager's check at show and the failure panel.
    void verificarComunicacaoManager();
    void exibirFalhaComunicacao(bool exibir, const QString& texto);

    // The selection and the guards of the actions.
    db::Query& selecionarNFe();
    bool validarSelecaoNFe(const QString& operacao);
    void habilitaBotoes(bool habilitar, bool liberarDocumentos);
    void exibirRetornoNota(const edoc::TRetornoManager& retorno, const QString& prefixo);
    ui::TDBGrid* gridAtiva();
    void Q_NFeAfterOpen(db::DataSet& DataSet);
    void Q_RomaneioAfterOpen(db::DataSet& DataSet);
    void Q_RomaneioAfterScroll(db::DataSet& DataSet);
    QString modeloDocumentoNota(double id_nota);
    double tipoDocumentoNota(double id_nota);

    // Shared routines.
    bool verificarCertificadoVencido(const QString& retorno);
    void gravarTX2NFe(double id_nota_fiscal, const QStringList& linhas);
    void atualizarNumeracaoNota(db::DataSet& notas);
    int geraDocumentoSemValidadeFiscal(double id_nota_fiscal);

    // The NF-e text (TX2) of a note and of a batch.
    void gerarTX2NFe(TNFe& nfe);
    double incluirNumeroLote(QStringList& TX2);
    void validarRegraTransportadora(double id_nota);
    void validarCategoriaNotaEntrada(int tpNF, double id_nota);
    void validarSeriePessoaFisica(int serie, bool pessoaFisica);
    void incluirPagamentoNFe(QStringList& TX2, double id_nota);
    void incluirTagsExportacaoItem(QStringList& TX2, double id_item_nota);
    void incluirExportacaoItem(QStringList& TX2, double id_item_nota);
    QDateTime dataVigenciaNotaTecnica(const QString& codigo, const QString& modelo, const QString& ambiente, double versao,
                                      double empresa);
    QString perfilCategoriaNota(double id_nota);
    double retornaEmpresaNotaFiscal(double id_nota);
    void retornaCNPJIntermediadorNFe(double id_nota, QString& cnpj);
    void buscarEmailsNota(double id_nota, QString& destinatarios, QString& numero, QString& transportadoras);
    void incluirEmailTX2NFe(TNFe& nfe);
    // The workstation's clock, read by the payment check of the TX2; tests fix it.
    std::function<QDateTime()> relogioEstacao = [] { return QDateTime::currentDateTime(); };

    // The situation writer that the payment check of the TX2 uses to hand a note back
    // to typing; it belongs with the send's other situation writers.
    void setarNFeDigitacao(double id_nota);

    // Sending, consulting and resolving NF-e.
    void btnEnviaClick(ui::TObject* Sender);
    void btnResolveClick(ui::TObject* Sender);
    void enviarNFeFacade(db::Query& Q_Notas);
    void enviarLoteNFe(db::Query& Q_Notas, edoc::TRetornoManager& retorno);
    void enviarNFe(const QString& id_nota, const QString& chave, edoc::TRetornoManager& retorno);
    // The interpretation of one reply line or consult, shared by the NF-e and the CT-e
    // (the CT-e context reads CT-e lines and consults the CT-e by key).
    void processarRetornoNFe(double id_nota, const QString& chave, edoc::TRetornoManager& retorno, bool viaConsulta,
                             const QString& modo, const QString& linha,
                             edoc::ContextoRetorno contexto = edoc::ContextoRetorno::NFe);
    void aplicarRetornoNFe(edoc::TRetornoManager& retorno, bool reenviaEPEC);
    void gravarXmlNFe(const edoc::TRetornoManager& retorno);
    void setarNFeProcessamento(double id_nota);
    void setarNFeAutorizada(const edoc::TRetornoManager& retorno);
    void setarNFeDenegada(double id_nota);
    // `canceladaNoBanco`: the caller's transaction already ran and committed the
    // database cancellation (the cancellation request), so it is not run a second time.
    void setarSituacaoNFeCancelada(double id_nota, const QString& chave, const QString& protocolo,
                                   const QString& dataCancelamento, bool canceladaNoBanco = false);
    void descartarNFe(const QString& chave);
    void consultarNFePorChave(const QString& chave, edoc::TRetornoManager& retorno, double id_nota);
    void resolverNFeFacade(db::Query& Q_Notas);
    void resolverNFe(double id_nota, const QString& chave, edoc::TRetornoManager& retorno);
    QString consultarNumeroAutomatico(const QString& tipo);
    // The billing date of the shipping-list notes before send, resolve and cancel.
    void validarDataFaturamentoRomaneio();
    void verificarDataFaturamento(const QString& dataFaturamento, const QString& dataSaida, int codigoEmpresa);
    // Steps of the shipping-list, payment, boleto and monitoring work that the send and
    // the resolve run at their places; they do nothing until those steps are built.
    void revalidarPreAutorizacoesSupplier();
    void consultarPagamentosCartao();
    void enviarFaturamentoSupplier();
    void solicitarBoletosSupplier();
    void capturarTransacoesCartao();
    void cancelarFaturamentoSupplier(double id_nota);
    void gerarBoletosAposEnvio(db::Query& Q_Notas);
    void enviarMonitoramentoViagem();
    void enviarSafeTrace();
    void EnviarEmailTransportadora(db::Query& Q_Notas);
    void enviarArquivoExpedicao(db::Query& Q_Notas);

    // Service status and emission mode.
    void btnAtualizaStatusClick(ui::TObject* Sender);
    void TimerAtualizaStatusTimer(ui::TObject* Sender);
    void atualizarStatusFacade();
    void consultarStatusServicoNFe();
    QString validarStatus(const QString& retorno);
    void alterarModoFacade();
    void alterarModoNFe(const QString& descricao);
    void carregarModosNFe();
    void formaEmissaoSelecionada(edoc::TFormaEmissao& Forma_Emissao);
    QString motivoContingencia();
    void setarFormaEmissaoNota(double id_nota, int forma_emissao, const QString& justificativa);
    void aplicarFormaEmissao(TNFe& nota);
    void desabilitarItemModo(ui::TComboBox* box, int index, bool habilitado);
    bool itemModoDesabilitado(int index) const;
    void validarModo(const QString& retorno);
    void comboModoChange(ui::TObject* Sender);
    void comboModoCloseUp(ui::TObject* Sender);

    // ---- The console's actions: the buttons, the family of the visible tab, tabs ----
    // The family the buttons act on: MDF-e, then CT-e (or trip), then NFS-e, else NF-e
    // (the NF-e, purchase-order and shipping-list tabs).
    enum class Familia { MDFe = 0, CTe = 1, NFSe = 2, NFe = 3 };
    Familia familiaAtual() const;
    // What each button does for each family; an action a family does not have yet
    // tells the user so ("Falta Desenvolver!"). The CT-e, trip and MDF-e rows are
    // filled where those documents are built.
    struct AcoesFamilia {
        std::function<void()> imprime;
        std::function<void()> preview;
        std::function<void()> reenviarEmail;
        std::function<void()> exportarXml;
        std::function<void()> inutilizar;
    };
    AcoesFamilia acoesFamilia[4];
    // What an action a family does not have yet answers.
    static void faltaDesenvolver();
    ui::TPopupMenu* PopupMenuChave = nullptr;
    ui::TMenuItem* CopiarChaveAcesso1 = nullptr;
    void btnImprimeClick(ui::TObject* Sender);
    void btnPreviewClick(ui::TObject* Sender);
    void btnExportaClick(ui::TObject* Sender);
    void btnInutilizaClick(ui::TObject* Sender);
    void btnReenviaClick(ui::TObject* Sender);
    void btnContingenciaClick(ui::TObject* Sender);
    void imprimeFacade();
    void previewFacade();
    void reenviarEmailFacade();
    void exportarXmlFacade();
    void inutilizarFacade();
    void PageControl1Change(ui::TObject* Sender);
    // The access key under the NF-e tab: a click opens its menu, which copies it.
    void DBText4Click(ui::TObject* Sender);
    void CopiarChaveAcesso1Click(ui::TObject* Sender);

    // ---- Printing and preview through the manager, the conference DANFE ----
    db::Query Q_DanfeConferencia{db::Data_Base()};
    db::Query Q_DanfeConferenciaItem{db::Data_Base()};
    db::Query Q_DanfeConferenciaFatura{db::Data_Base()};
    report::ReportLayout Relatorio;
    // The PDF files the last NF-e preview downloaded.
    QStringList sDanfes;
    void imprimirNFe();
    // An empty selection is told and ends a print or preview; the closing message of a
    // print run (refused documents named, or the default printer's).
    static bool semSelecaoImpressao(db::DataSet& notas);
    static void mensagemFinalImpressao(bool impresso, const QStringList& naoImpressos);
    void previewNFe();
    void configurarImpressaoUnidadeTributada();
    // The three title labels of the conference DANFE.
    void definirTitulosConferencia(const QString& linha1, const QString& linha2, const QString& linha3);
    // Band and sub-report hooks of the conference DANFE: the company's logo once, the
    // note's items and its instalments reopened for each note.
    void RelatorioBeforePrint();
    void ppDetailBand2BeforePrint(const report::PrintContext& contexto);
    void ppGroupHeaderBand2BeforePrint(const report::PrintContext& contexto);

    // ---- The user's print preferences ----
    db::Query Q_UsuarioPreferencias{db::Data_Base()};
    db::UpdateSQL UPD_UsuarioPreferencias{db::Data_Base()};
    void carregarPreferenciasUsuario();
    void CheckUtilizaImpressaoEdocClick(ui::TObject* Sender);
    void ComboBoxImpressorasCloseUp(ui::TObject* Sender);
    void Q_UsuarioPreferenciasAfterInsert(db::DataSet& DataSet);
    void Q_UsuarioPreferenciasAfterPost(db::DataSet& DataSet);
    void carregarImpressorasEdoc(const QString& lista, const QString& impressora);
    void gravarPreferenciasUsuario();
    // The printer a print request names: empty for the manager's default one.
    QString impressoraEdocSelecionada();
    // The printer the NF-e text names: the user's stored printer when the user prints
    // through the manager on a printer other than its default one; else empty.
    QString impressoraEdocTX2();

    // ---- NF-e e-mail and XML export ----
    db::Query Q_email{db::Data_Base()};
    void verificaSelecaoReenviarEmail(db::DataSet& notas);
    void verificaSelecaoExportaXml(db::DataSet& notas);
    void gerenciaReenvioemails(db::DataSet& notas);
    void enviarEmailNFe(const QString& chave, double id_nota, double id_entidade, const QString& numero,
                        const QString& nome);
    void gerenciaExportacao(db::DataSet& notas, const QString& pasta);
    void exportarXmlNFe(const QString& chave, const QString& pasta, double id_nota);
    // The numbers of the notes neither authorised nor cancelled, and the count (the
    // e-mail and XML checks of NF-e and NFS-e).
    static QString naoAutorizadasNemCanceladas(db::DataSet& notas, int& linhas,
                                               const QString& situacao = QStringLiteral("SITUACAO"),
                                               const QString& numero = QStringLiteral("NUMERO_DOCUMENTO"));
    // Refuses (a warning and a silent abort) a selection with such notes, named between
    // `antes` and `depois`, or an empty one (`vazia`).
    static void recusarNaoAutorizadas(db::DataSet& notas, const QString& antes, const QString& depois,
                                      const QString& vazia);
    // The manager's e-mail of one document to each billing address of an entity (NF-e
    // and CT-e): the family's path, the line of an entity without address, the subject,
    // the text and what follows the manager's answer in the log.
    struct TEmailDocumento {
        QString familia;
        QString semEndereco;
        QString assunto;
        QString texto;
        QString enviado;
        // The log line ends with the recipient's address and keeps the whole reply.
        bool comEndereco = false;
    };
    void enviarEmailDocumento(const TEmailDocumento& email, const QString& chave, double id_entidade);
    // The same e-mail to each address (column EMAIL) of a recipients' list.
    void enviarEmailDestinatarios(const TEmailDocumento& email, const QString& chave, db::DataSet& destinatarios);
    // The XML the manager answers at `caminho` written, byte for byte, as the file of the
    // key in the folder (NF-e and CT-e).
    void exportarXmlDocumento(const QString& caminho, const QString& chave, const QString& pasta);
    // The failure of an XML export: its message, the buttons back, the error raised again.
    [[noreturn]] void falhaExportacaoXml(const std::exception& e);

    // ---- Point-of-sale routines (NFC-e, NF-e of a coupon, CF-e SAT) for a caller ----
    // The settings of a company's point of sale (0: its first), opened on the
    // point-of-sale connection by setarParametrosEDocNFCe (tcDBE) and kept open.
    std::unique_ptr<db::Query> Q_Parametros_NFCe_DBE;
    void setarParametrosEDocNFCe(int empresa, TTipoConexao tipoConexao, double Sequencial_PDV,
                                 TOrigemEnvio_Log Origem_Envio_log);
    void CarregarMotivosContingenciaNFCe(ui::TComboBox* Combo);
    TStatusNFCe ConsultarStatusNFCe(ui::TRichEdit* mmFita);
    TStatusNFCe ConsultarStatusNFe(ui::TRichEdit* mmFita);
    TStatusNFCe ValidarStatusNFCe(const QString& retorno);
    TStatusNFCe ValidarStatusNFeParametros(const QString& retorno);
    QString ConsultaFormaEmissaoNFCE();
    QString ConsultaFormaEmissaoNFE();
    void SetarModoManagerNFCe(const QString& modo);
    void AlterarModoNFeParametros(const QString& modo);
    QString ConsultarStatusNFeParametros();
    void AtualizarTipoEmissaoPDVs(const QString& TipoEmissao, TTipoConexao TipoConexao, double Codigo_Empresa,
                                  const QString& Motivo_Contingencia, const QDateTime& Data_Contingencia);
    void InserirLogTipoEmissao(double SequencialPDV, double TipoEmissao, double IdUsuario, double CodigoEmpresa,
                               const QString& Motivo, const QString& Usuario, const QString& ContingenciaForma,
                               TTipoConexao TipoConexao);
    // The coupon's document and batch.
    double GerarNFCeNumeroLote(TTipoEnvioNFCe TipoEnvio);
    void gerarTX2NFCe(TNFCe& nfce, ui::TRichEdit* mmFita);
    void gerarItensTX2NFCe(QStringList& TX2, ui::TRichEdit* mmFita, double id_cupom);
    void gerarPagamentosTX2NFCe(QStringList& TX2, double id_cupom);
    // The coupon's lookups: company, order category and its intermediary, document
    // model (empty without one), the technical note's date on the point-of-sale
    // connection, the category's intermediary profile.
    double retornaEmpresaCupom(double id_cupom);
    double retornaCategoriaCupom(double id_cupom);
    void retornaCNPJIntermediadorCategoria(double categoria, QString& cnpj);
    QString modeloDocumentoCupom(double id_cupom);
    QDateTime dataVigenciaNotaTecnicaFD(const QString& codigo, const QString& modelo, const QString& ambiente,
                                        double versao, double empresa);
    QString perfilCategoriaPDV(double categoria);
    // The row writer over a query of the point-of-sale connection.
    void adicionarCamposTX2FD(QStringList& TX2, const db::DataSet& Query);
    // The environment text of the coupon's document: the label's, else the manager's
    // NFC-e status, else "P".
    QString ambienteNFCe();
    void incluirEmailTX2NFCe(QStringList& TX2, ui::TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio, double id_cupom);
    void gravarTX2NFCe(const TNFCe& nfce);
    // The log of the coupon routines, the answer stored on the coupon, the manager.
    void RegistrarLogNFCe(const QString& Ocorrencia, ui::TRichEdit* mmFita, double idCupom);
    void GravarXMLRetornoSefaz(const QString& XMLEnvio_RetornadoSEFAZ, const QString& RetornoSEFAZ, double id_cupom);
    void TratarRejeicaoManagerNFCe(const QString& retorno, double idCupom);
    bool verificarManagerAtivoNFCe();
    // Sending, resending, consulting and resolving a coupon's document. The tape may be
    // absent; the chosen emission decides contingency.
    bool EnviarNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                    TTipoEnvioNFCe TipoEnvio);
    bool ReenviarNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio, int docPendente);
    QString ResolverNFCe(double id_cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    edoc::TRetornoManager ConsultarNFCe(double id_Cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita,
                                        TTipoEnvioNFCe TipoEnvio);
    // Whether the last failed send or resolve was the manager's stand-by.
    bool exceptionStandBy = false;
    // The contingency adjustment of a consult answer and the name of a coupon situation.
    edoc::TRetornoManager ajustarRetornoContingenciaNFCe(const QString& retorno, const QString& modo, int nfe,
                                                         double id);
    void retornaDescricaoSituacaoNFCe(const QString& situacao, QString& descricao);
    // The cancellation mark of a coupon, without a commit of its own (a cancellation
    // commits or rolls it back).
    void marcarCupomCancelado(double id_cupom, const QString& data, const QString& motivo, const QString& usuario);
    // Cancelling (its own transaction on the point-of-sale connection), discarding,
    // voiding, printing, e-mailing and fetching the XML of a coupon's document.
    void CancelarNFCe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, ui::TRichEdit* mmFita,
                      const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void DescartarNFCe(double id_cupom, const QString& chave_Acesso, ui::TRichEdit* mmFita, TTipoEnvioNFCe TipoEnvio);
    edoc::TRetornoManager InutilizarNFCe(const QString& Serie, const QString& NotaIni, const QString& NotaFin,
                                         const QString& motivo, bool MostrarExcecao, TTipoEnvioNFCe TipoEnvio);
    void ImprimirNFCe(const QString& chave_acesso, ui::TRichEdit* mmFita);
    void PreviewNFCe(const QString& chave_acesso, ui::TRichEdit* mmFita);
    QString ImprimirNFe_NFCeManagerEdoc(const QString& ID_CUPOM, const QString& chave_acesso, TTipoEnvioNFCe TipoEnvio,
                                        const QString& TipoImpressao);
    void EnviarEmailNFCe(double idCupom, const QString& Emails, const QString& Chave_Acesso, ui::TRichEdit* mmFita,
                         TTipoEnvioNFCe TipoEnvio);
    void RecuperarXMLNFCe(const QString& chave_acesso, ui::TRichEdit* mmFita, double id_Cupom, TTipoEnvioNFCe TipoEnvio);
    // The CF-e SAT of a coupon through the point of sale's SAT instance.
    edoc::TRetornoManager EnviarCFeSAT(double id_Cupom, ui::TRichEdit* mmFita,
                                       const edoc::TFormaEmissao& FormaEmissaoSelecionada, TTipoEnvioNFCe TipoEnvio);
    bool ReenviarCFe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& FormaEmissaoSelecionada,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    void CancelarCFe(double id_Cupom, const QString& chave_Acesso, const QString& Justificativa, ui::TRichEdit* mmFita,
                     const QString& UserName, TTipoEnvioNFCe TipoEnvio);
    // The server's date and time on the point-of-sale connection: fDataServidor turns a
    // failure into its own message, ServerDate lets it through.
    QDateTime fDataServidor();
    QDateTime ServerDate();
    // The session's private folder for the files of the coupon routines.
    QString GetNomeDiretorioTemp();
    // The session the point-of-sale statements of a connection kind run on.
    db::Database& conexaoPDV(TTipoConexao tipo);
    TTipoConexao tipoConexaoPDV() const { return FtipoConexao; }
    TOrigemEnvio_Log origemEnvioNota() const { return fOrigemEnvioNota; }

    // ---- Cancellation of NF-e ----
    // The answer of the cancellation dialog, cleared before it opens.
    QString vJustificativaCancelamento;
    QString vMotivoCancelamentoNota;
    int vReimprimeNota = 0;
    int vIdRecepcaoProduto = 0;
    int vSequencialPedidoDestino = 0;
    bool vCancelamentoConfirmado = false;
    // The message of the manager's last cancellation reply, written to the log.
    QString vRetornoCancelamento;
    // The dialog of the cancellation under way (created and released by the frame).
    TF_eDocCancelamento* F_eDocCancelamento = nullptr;
    db::Query Q_cancelamento{db::Data_Base()};
    db::Query Q_MDFeDocumentos{db::Data_Base()};
    void btnCancelaClick(ui::TObject* Sender);
    void cancelarFacade();
    void verificaSelecaoCancelamento(db::DataSet& notas);
    void gerenciaCancelamento(db::DataSet& notas);
    void cancelarNFe(const QString& chave_acesso, double id_nota);
    edoc::TRetornoManager validaRetornoCancelamento(const QString& retorno, double id_nota, const QString& chave_acesso);
    void dadosCancelamento(const QString& justificativa, const QString& motivo, int reimprime, int id_recepcao_produto,
                           int sequencial_pedido_destino, bool cancelamento_nota);
    QString buscarXmlCancelamento(const QString& chave_acesso);
    void cancelarNFeBanco(double id_nota, const QDateTime& data_cancelamento);
    void cancelarNotaImpressa(double id_nota);
    // The frame of a cancellation of the selected NF-e, shared by "Cancela" and the
    // print panel's "Integral" and "Formulário": the check, the question, the dialog with
    // its print flag, each note cancelled; the buttons off meanwhile and back on every
    // path; a failure re-marks the selection and is written in red to the log.
    struct TCancelamentoNotas {
        QString pergunta;
        int imprime = 0;
        bool limparProgresso = false;
        std::function<void(bool)> habilitar;
        std::function<void()> aposCancelar;
        std::function<void()> aposConfirmada;
    };
    void cancelarNotasSelecionadas(const TCancelamentoNotas& cancelamento);
    // The order of the note's outgoing invoice has items in a return-occurrence bulletin.
    bool VerificaBO(double AID_NFe);
    // The document belongs to a manifest neither in typing nor cancelled
    // (Q_MDFeDocumentos stays on it).
    bool existeMDFeAtivoDocumento(double id_cte, double id_nota_fiscal);
    // The voiding dialog of NF-e (0) or NFS-e (1) number ranges.
    void inutilizarNumeracao(double tipo);

    // ---- NFS-e: the service invoices a manual outgoing invoice hands over ----
    // The NFS-e of the entry's key (cached: ticks stay local), its grid on the tab.
    db::Query Q_NFSe{db::Data_Base()};
    db::DataSource DS_NFSe{&Q_NFSe};
    ui::TDBGrid* DBTVNFSe = nullptr;
    // The TX2 of one NFS-e: the print data, the generic and the Birigui rows, the
    // Birigui titles and items.
    db::Query Q_DadosImpressaoNFSe{db::Data_Base()};
    db::Query Q_TagsNFSe{db::Data_Base()};
    db::Query Q_TagsNFSeBirigui{db::Data_Base()};
    db::Query Q_FaturaNFSe{db::Data_Base()};
    db::Query Q_ItensNFSeBirigui{db::Data_Base()};
    void gerenciarNFSe(int id_nota_fiscal);
    void gerarNFSe(TNFe& rNFe);
    void gerenciaReenvioemailsNFSe(db::DataSet& query);
    void gerenciaEnvioemailsNFSe(db::DataSet& query);
    void verificaSelecaoReenviarEmailNFSe(db::DataSet& query);
    void Q_NFSeAfterOpen(db::DataSet& DataSet);
    bool nfseAtiva() const;
    db::Query& selecionarNFSe();
    void gerenciaEnvioNFSe(db::Query& notas);
    void gerenciaResolucaoNFSe(db::Query& notas);
    void enviarNFSe(db::Query& notas);
    void resolverNFSe(db::Query& notas);
    void prepararStatusNFSe();
    void incluirImpressoraNFSe(TNFe& rNFe);
    void incluirEmailTX2NFSe(TNFe& rNFe);
    void lerRetornoNFSe(const QString& linha, edoc::TRetornoManager& retorno);
    void atualizarSituacaoNFSe(edoc::TRetornoManager& retorno);
    void descartarNFSe(double id_integracao);
    void buscarHandleNFSe(double id_integracao, QString& handle);
    void consultarNFSePorHandle(const QString& handle, QString& retorno);
    void consultarNFSePorIntegracao(const QString& id, QString& retorno);
    void consultarNFSePorRps(const QString& cnpj, const QString& rps, const QString& serie, QString& retorno);
    void consultarNFSeExistente(const QString& linha, QString& retorno);
    bool nfseLocalizada(const QString& retorno) const;
    void enviarEmailNFSe(const QString& chave, int id_integracao, const QString& nome, const QString& numero,
                         double id_entidade);
    void previewNFSe();
    // The NFS-e request of a cancellation and the XML export of one NFS-e.
    edoc::TRetornoManager cancelarNFSeManager(double id_nota);
    void exportarXmlNFSe(const QString& pasta, double id_nota);
    // The company's city as the layouts compare it, and whether it is Birigui's.
    QString cidadeNFSe() const;
    bool layoutBirigui() const;

    // ---- The EPEC contingency watch ----
    void TrataIndicadoresContingencia(const edoc::TFormaEmissao& Forma_Emissao);
    void TimerStandByTimer(ui::TObject* Sender);

    // ---- Observations of the notes ----
    db::Query Q_Observacoes{db::Data_Base()};
    db::DataSource DS_Observacoes{&Q_Observacoes};
    void observacoes();
    // The observations dialog on the first selected note, CT-e or manifest (the others 0).
    void abrirObservacoes(double id_nota_fiscal, double id_cte, double id_mdfe);
    void verificaSelecaoObservacoes(db::DataSet& notas);

    // ---- Delivery receipts, stub list and shipping data files (expedicao/) ----
    // The delivery receipts of the selected invoices ("Comprovantes", "Comprovante"):
    // the page groups of key 1's invoices, each twice (its two copies); one receipt's
    // lines, titles and totals; the slaughter traceability of the receipts' orders (key
    // 13); the stub list of the selected NF-e (key 13). Both reports go to the preview or
    // the default printer, or to saidaComprovantes when it is set (tests, pictures).
    db::Query Q_ComprovanteQuebra{db::Data_Base()};
    db::Query Q_Comprovante{db::Data_Base()};
    db::Query Q_ComprovanteTitulos{db::Data_Base()};
    db::Query Q_ComprovanteTotal{db::Data_Base()};
    db::Query Q_ComprovanteRastreabilidade{db::Data_Base()};
    db::Query Q_Canhotos{db::Data_Base()};
    report::ReportLayout ppComprovante;
    report::ReportLayout ppCanhotos;
    std::function<void(report::ReportLayout& relatorio, bool visualiza)> saidaComprovantes;
    // The filler's height left under the lines of the receipt being printed, the
    // payment receipt at the foot of the page, the traceability's logo once.
    double alturaComplementoComprovante = 0;
    bool rodapeComprovanteVisivel = true;
    QVariant reciboComprovante[3];  // the page's receipt: its text, issue date and order
    bool logoRastreabilidadeCarregado = false;
    QImage logoRastreabilidade_;
    void criaComprovantes();
    void criaRelatorioComprovante();
    void criaRelatorioCanhotos();
    void btnComprovanteClick(ui::TObject* Sender);
    void imprimeComprovante(int linhas, bool Visualiza);
    void imprimeCanhotos(bool preview);
    void saidaRelatorio(report::ReportLayout& relatorio, bool visualiza);
    void Q_CanhotosAfterOpen(db::DataSet& DataSet);
    void ppDetailBand8BeforePrint(const report::PrintContext& contexto);
    void ppTitleBand4BeforePrint(report::Band::Event& e);
    void ppDetailBand10AfterPrint(double altura);
    void ppGroupFooterBand4BeforePrint(report::Band::Event& e);
    void ppSummaryBand5BeforePrint();
    void ppSummaryBand5AfterPrint();
    void ppGroupHeaderBand7BeforePrint(report::Band::Event& e);
    // The shipping data file that a client receives with each invoice in its own layout
    // (sent by the send and the e-mail resend of the shipping-list tab through
    // enviarArquivoExpedicao): the client's layout and its fields, the masks of a
    // layout by position, the e-mail's template; the file's data query of the note
    // under way, made from the layout's fields.
    db::Query Q_ClienteExpedicao{db::Data_Base()};
    db::Query Q_LayoutExpedicao{db::Data_Base()};
    db::Query Q_LayoutArquivoCampos{db::Data_Base()};
    db::Query Q_LocalizaFormatoCampo{db::Data_Base()};
    db::Query Q_ParametrosExpedicao{db::Data_Base()};
    std::unique_ptr<db::Query> Q_DadosLayoutExpedicao;
    // 1 once the current note's file was made (the driver's closing line); whether the
    // company has the e-mail's template; the field being written ("3 - Peso Líquido").
    int FcontrolaExibicaoMSGExpedicao = 0;
    bool vExisteAutoTexto = false;
    QString campoLayoutExpedicao;
    void criaExpedicao();
    void gerarArquivoExpedicaoNota(db::DataSet& campos, const QString& numero_documento, double codigo_empresa,
                                   const QString& nome_dest, double id_layout, double id_nota_fiscal,
                                   double id_entidade_dest);
    QString formatoLayoutExpedicao(double id_layout);
    QStringList mascarasLayoutExpedicao(double id_layout);
    void gravarArquivoLayoutExpedicao(db::DataSet& dados, const QString& formato, double id_layout, const QString& arquivo);
    void notificarArquivoExpedicao(const QString& arquivo, const QString& email, double codigo_empresa,
                                   const QString& id_nota_fiscal);

    // ---- Payments and boletos after sending and resolving (pagamento/) ----
    // The card sales and the Supplier Pay clients of the selection (key 1), the card
    // history of an order, the note of a Supplier Pay cancellation.
    db::Query Q_VendasCartao{db::Data_Base()};
    db::Query Q_HistoricoTransacaoCartao{db::Data_Base()};
    db::Query Q_SupplierPayClientes{db::Data_Base()};
    db::Query Q_SupplierNotaCancelamento{db::Data_Base()};
    // The boletos of the sent invoices: the invoices of key 7, the outgoing notes of
    // the shipping lists of key 13, the titles of the NF-e tab's note, the titles
    // with every field of a boleto (its text kept in FSQLPlugBoleto), the bank's or
    // account's observation, the titles registered at the boleto web service (key 12).
    db::Query Q_Documentos_Financeiros{db::Data_Base()};
    db::Query Q_NotasPlugBoleto{db::Data_Base()};
    db::Query Q_NotaSaidaPlugBoleto{db::Data_Base()};
    db::Query Q_ParametrosPlugBoleto{db::Data_Base()};
    db::Query Q_Obs_Bancos{db::Data_Base()};
    db::Query Q_SolicitaPlugBoleto{db::Data_Base()};
    QStringList FSQLPlugBoleto;
    void Q_NotasPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_NotaSaidaPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Q_Obs_BancosBeforeOpen(db::DataSet& DataSet);
    void Q_SolicitaPlugBoletoBeforeOpen(db::DataSet& DataSet);
    void Visi(db::DataSet& DataSet);
    QString tipoRemessaBoleto();
    void gerarBoletosFormulario(db::DataSet& notas, TOperacaoBoleto operacao);
    void gerarBoletosPlugBoleto();
    void baixarBoletosPlugBoleto();
    bool boletosHomologados();
    void gerarNossoNumero(double sequencial_titulo_receber);
    void reabrirNotasPlugBoleto();
    void restaurarSqlParametrosPlugBoleto();
    void fecharQueriesPlugBoleto();
    // How long the boleto registration is given before its boletos are fetched; tests
    // set no pause.
    std::function<void(int)> pausaPlugBoleto;
    // ---- Document models: the commitment term of the shipping-list tab ----
    void btnTermoCompromissoClick(ui::TObject* Sender);

    // ---- CT-e and trips ----
    // The tab "CTe" lists stand-alone CT-e (ids under key 15 of ORBEX.CLAUSULA_IN),
    // the tab "Viagem" the CT-e of trips (key 14) or of a shipping list's trip. Every
    // CT-e operation starts from Q_CTeSelecionado (the ticked CT-e under key 1).
    ui::TDBGrid* DBTVCTe = nullptr;
    ui::TDBGrid* DBTVViagem = nullptr;
    db::Query Q_Cte{db::Data_Base()};
    db::DataSource DS_Cte{&Q_Cte};
    db::Query Q_Viagem{db::Data_Base()};
    db::DataSource DS_Viagem{&Q_Viagem};
    db::Query Q_CTeSelecionado{db::Data_Base()};
    // The shipping list whose trip the tab "Viagem" shows (0: none) and that trip.
    double v_sequencial_romaneio_viagem = 0;
    double v_id_viagem_romaneio = 0;
    void gerenciarCTe();
    void gerenciarViagem();
    // What both entries show and load: the buttons of the CT-e tabs; the settings of the
    // emitter of the list's first row, its certificate, the contingency reasons, the modes.
    void prepararAbasCTe();
    // Observations of the trip's CT-e.
    ui::TSpeedButton* btnObservacoesViagem = nullptr;
    void btnObservacoesViagemClick(ui::TObject* Sender);
    void verificaSelecaoObservacoesCTe(db::DataSet& selecao);
    void carregarConfiguracaoCTe(db::Query& lista);
    // The tab "CTe" is visible, or the tab "Viagem" is visible and showing.
    bool contextoCTe() const;
    db::Query& selecionarCTe();
    void selecionarCTeAvulso();
    void selecionarCTeViagem();
    void atualizarSelecaoCTe(db::DataSet& selecao);
    void verificarViagemRomaneio(double sequencial_romaneio);
    void habilitaEdoc_Nfe_Cte(double sequencial_romaneio);
    void Q_CteAfterOpen(db::DataSet& DataSet);
    void Q_ViagemAfterOpen(db::DataSet& DataSet);
    // The tick columns of the two grids: the buttons follow the species of the CT-e.
    void selecaoCTeAlterada();
    // Ticks (1), clears (0) or inverts (-1) every row of a CT-e or manifest list.
    void marcarCTe(db::Query& q, int valor);

    // Sending and resolving CT-e, and what each reply writes on the CT-e.
    void enviarCTe(db::Query& selecao);
    void resolverCTeFacade(db::Query& selecao);
    bool verificaSelecaoEnvioCTe(const QString& operacao);
    void enviarLoteCTe(db::Query& selecao, edoc::TRetornoManager& retorno);
    void resolverCTe(double id_cte, const QString& chave, edoc::TRetornoManager& retorno);
    void processarRetornoCTe(edoc::TRetornoManager& retorno, bool permiteDescarte);
    void consultarCTe(const QString& chave, edoc::TRetornoManager& retorno, double id_cte);
    void setarFormaEmissaoCTe(TCTe& cte);
    void setarSituacaoCTeProcessamento(double id_cte);
    void setarSituacaoCTeAutorizado(const edoc::TRetornoManager& retorno);
    void setarSituacaoCTeDenegado(double id_cte);
    void setarSituacaoCTeDigitacao(double id_cte);
    void setarSituacaoCTeCancelado(double id_cte, const QString& chave, const QString& tipo);
    QString buscarXMLCancelamentoCTe(const QString& chave);
    void gravarXMLCTe(const edoc::TRetornoManager& retorno);
    void descartarCTe(const QString& chave);
    bool verificaServicoParalisado(const QString& retorno);
    void exibirRetornoCTe(const edoc::TRetornoManager& retorno);
    // The log line of a CT-e's or manifest's reply: green for cancelled, authorised and
    // closed ones and for those in processing in contingency, red for the other
    // processing, typing and denied ones.
    void exibirRetornoDocumento(const edoc::TRetornoManager& retorno, const QString& prefixo, bool contingencia);
    // The service status of a family ("cte", "mdfe"), read by its own parser.
    void consultarStatusDocumento(const QString& familia, const std::function<void(const QString&)>& validar);

    // Cancellation of CT-e.
    db::Query Q_CancelamentoCTe{db::Data_Base()};
    void cancelarFacadeCTe();
    // The frame of a CT-e or manifest cancellation: the family's selection and check, its
    // question, the dialog created, the log and the dialog's answer cleared, the buttons
    // off while the family cancels; a failure ticks the selection again and goes to the
    // log in red; the dialog is released and the buttons come back on every path.
    struct TCancelamentoDocumentos {
        std::function<db::Query&()> selecionar;
        std::function<void(db::DataSet&)> verificar;
        QString pergunta;
        std::function<void()> antes;
        std::function<void(db::Query&)> gerenciar;
        std::function<void(db::DataSet&)> remarcar;
    };
    void cancelarDocumentos(const TCancelamentoDocumentos& cancelamento);
    // The voiding dialog of CT-e numbers ("Inutiliza" of the CT-e tabs).
    void inutilizarNumeracaoCTe();
    void verificaSelecaoCancelamentoCTe(db::DataSet& selecao);
    void gerenciaCancelamentoCTe(db::DataSet& selecao);
    void cancelarCTe(double id_cte);
    QString validaRetornoCancelamentoCTe(const QString& retorno, double id_cte);
    void cancelarCTeBanco(double id_cte, const QString& data_cancelamento);
    bool ctePossuiTituloRecebido(double id_cte);
    int cteEmitidoForaSistema(double id_cte);

    // CT-e e-mail and XML export.
    void verificaSelecaoExportaXMLCTe(db::DataSet& selecao);
    void verificaSelecaoReenviarEmailCTe(db::DataSet& selecao);
    void exportarXMLCTe(const QString& chave, const QString& pasta);
    void gerenciaReenvioEmailsCte(db::DataSet& selecao);
    void enviarEmailCTe(const QString& chave, const QString& nome, const QString& numero, double id_entidade);

    // CT-e service status and emission mode.
    void carregarModosCTe();
    edoc::TFormaEmissao retornaFormaEmissaoCTe();
    void consultarStatusCTe();
    void validarStatusCTe(const QString& retorno);
    void alterarModoCTe(const QString& descricao);
    QString retornaModoCTe();

    // The CT-e text (TX2) and its batch.
    int gerarLoteCTe(QStringList& lote);
    void gerarTX2CTe(TCTe& cte);
    bool validarCTe(const QString& numero, double id_cte);
    static bool validaUF(const QString& uf);
    void gravarTX2CTe(const TCTe& cte);
    void incluirEmailDestinatarioCTe(double id_cte, QStringList& TX2);

    // ---- Shipping-list services: the carrier's e-mail, the Excel export, trip
    // monitoring and traceability (romaneio/) ----
    db::Query Q_Transportadora{db::Data_Base()};
    db::Query qryAutoTexto{db::Data_Base()};
    db::Query Q_DadosEmailTransp{db::Data_Base()};
    db::Query Q_InserirNotificacao{db::Data_Base()};
    db::Query Q_RomaneioEnvioXMLMonitoramento{db::Data_Base()};
    db::Query Q_RomaneioXMLSafeTrace{db::Data_Base()};
    void criaServicosRomaneio();
    void btnExportaRomaneioExcelClick(ui::TObject* Sender);
    void BtnMonitoramentoClick(ui::TObject* Sender);
    void cancelarIntegracaoViagem();
    // The company of the active list's current row (0 without one).
    double empresaListaAtiva();

    // ---- Undo of billing (faturamento/ and cte/): the shipping list's "Desfazer
    // Faturamento" and the trip's "Desfazer Manifestação" ----
    // The retained ICMS-ST controls of the current shipping-list row's outgoing invoice.
    db::Query Q_VerificaControle{db::Data_Base()};
    ui::TSpeedButton* btnDesfazer = nullptr;
    ui::TSpeedButton* btnDesfazerFaturamentoCTe = nullptr;
    void criaDesfazerFaturamento();
    // Refuses (a warning and a silent abort) an empty selection, or one with a row that
    // is not in typing and has no billed order, no imported CT-e and no re-delivery.
    void verificaSelecaoFaturamento(db::DataSet& selecao);
    void btnDesfazerClick(ui::TObject* Sender);
    // One ticked row of the shipping list, in its own transaction.
    void desfazerFaturamentoNota();
    void postarReclassificacao(const QString& AId_Reclassificacao, const QString& AOperacao);
    void Q_VerificaControleBeforeOpen(db::DataSet& DataSet);
    void restaurarIcmsStRetido(const QString& nota_saida);
    void excluirIcmsStRetido(double nota_saida);
    void btnDesfazerFaturamentoCTeClick(ui::TObject* Sender);
    void desfazerFaturamentoCTe(double id_cte_viagem, double id_cte);
    // The shipping list whose trip the tab "Viagem" shows has CT-e listed.
    bool viagemRomaneioComCTe() const;

    // ---- Cargo-insurance endorsement of CT-e (cte/) ----
    ui::TSpeedButton* btnAverbarSeguroCTe = nullptr;
    ui::TSpeedButton* btnAverbarSeguroViagem = nullptr;
    void criaAverbacaoCTe();
    void btnAverbarSeguroClick(ui::TObject* Sender);
    // Endorses the selection's authorised CT-e, cancels the endorsement of its cancelled
    // ones, retries the pending cancellations, and ticks the selection again.
    void averbarSeguroCTe(db::Query& selecao);
    void processarAverbacao(db::DataSet& lista);
    db::Query& selecionarCTeAverbacaoPendente();

    // ---- MDF-e: the manifests' tab, text, send, resolve, status, mode and events ----
    // The tab "MDFe" lists the closed manifests of key 16 of ORBEX.CLAUSULA_IN (the entry)
    // or of a shipping list and a trip; every MDF-e operation starts from
    // Q_MDFeSelecionado (the ticked manifests under key 1).
    ui::TDBGrid* cxGridDBTVMDFe = nullptr;
    ui::TSpeedButton* btnObservacaoMDFe = nullptr;
    ui::TSpeedButton* btnInserirCondutor = nullptr;
    db::Query Q_MDFe{db::Data_Base()};
    db::DataSource DS_MDFe{&Q_MDFe};
    db::Query Q_MDFeSelecionado{db::Data_Base()};
    db::Query Q_CancelamentoMDFe{db::Data_Base()};
    db::Query Q_EncerramentoMDFe{db::Data_Base()};
    db::Query Q_DadosCondutorMDFe{db::Data_Base()};
    db::Query Q_MDFeEmail{db::Data_Base()};
    // The trip whose manifests the trip grid last loaded (0 at start).
    double v_sequencial_viagem_selecionada = 0;
    void gerenciarMDFe();
    bool verificaAbaMDFe() const;
    db::Query& selecionarMDFe();
    void marcarSelecaoMDFe(int valor);
    void inverterSelecaoMDFe();
    void remarcarMDFe(db::DataSet& processados);
    void carregarModosMDFe();
    void btnObservacaoMDFeClick(ui::TObject* Sender);
    void verificaSelecaoObservacaoMDFe(db::DataSet& selecao);
    void verificaMDFeRomaneioViagem(double sequencial_romaneio, double id_cte_viagem);
    void habilitaEdocViagem(double sequencial_romaneio, double id_cte_viagem);
    void Q_ViagemAfterScroll(db::DataSet& DataSet);
    void Q_MDFeAfterOpen(db::DataSet& DataSet);
    // What the tab switch does when the MDF-e tab is chosen.
    void mostrarAbaMDFe();
    bool romaneioPossuiItensReclassificados(double sequencial_romaneio);
    bool buscarEmpresaModeloMDFe(double id_mdfe, double& empresa, QString& modelo);
    // The technical notes of a manifest: its date (01/01/2021, never, without the
    // manifest) and whether it is in force.
    QDateTime dataVigenciaNotaTecnicaMDFe(const QString& codigo, double versao, double id_mdfe);
    bool notaTecnicaVigenteMDFe(const QString& codigo, double versao, double id_mdfe);
    bool notaTecnica2021001VigenteMDFe(double id_mdfe);
    // The text of one manifest, after the batch's lot number.
    void gerarTX2MDFe(TMDFe& mdfe, double numeroLote);
    void gravarTX2MDFe(const TMDFe& mdfe);
    // Sending and resolving.
    void enviarMDFe(db::Query& selecao);
    bool validaSelecaoMDFe(db::DataSet& selecao, const QString& operacao);
    edoc::TRetornoManager enviarLoteMDFe(db::Query& selecao);
    void resolverMDFe(db::Query& selecao);
    edoc::TRetornoManager resolverDocumentoMDFe(double id_mdfe, const QString& chave);
    void tratarRetornoMDFe(const edoc::TRetornoManager& retorno, bool resolvendo);
    void exibirRetornoMDFe(const edoc::TRetornoManager& retorno);
    void consultarMDFe(const QString& chave, double id_mdfe, edoc::TRetornoManager& retorno);
    void descartarMDFe(const QString& chave);
    QString retornaXMLCancelamentoMDFe(const QString& chave);
    void setarXMLMDFe(const edoc::TRetornoManager& retorno);
    void setarSituacaoMDFeProcessamento(double id_mdfe);
    void setarSituacaoMDFeAutorizado(const edoc::TRetornoManager& retorno);
    void setarSituacaoMDFeCancelado(double id_mdfe, const QString& chave);
    void setarSituacaoMDFeDenegado(double id_mdfe);
    void setarSituacaoMDFeDigitacao(double id_mdfe);
    void setarSituacaoMDFeEncerrado(const edoc::TRetornoManager& retorno);
    void setarFormaEmissaoMDFe(double id_mdfe, const edoc::TFormaEmissao& forma);
    // Service status and emission mode.
    edoc::TFormaEmissao retornaFormaEmissaoMDFe();
    void consultarStatusMDFe();
    void validarStatusMDFe(const QString& retorno);
    void alterarModoMDFe(const QString& modo);
    // Events: cancellation, closing, a further driver; e-mail and XML export.
    void verificaSelecaoCancelamentoMDFe(db::DataSet& selecao);
    void cancelarFacadeMDFe();
    void gerenciaCancelamentoMDFe(db::DataSet& selecao);
    void cancelarMDFe(double id_mdfe);
    QString validaRetornoCancelamentoMDFe(const QString& retorno, double id_mdfe);
    void btnEncerraClick(ui::TObject* Sender);
    void encerrarFacade();
    void gerenciaEncerramentoMDFe(db::DataSet& selecao);
    void encerrarMDFe(double id_mdfe);
    void btnInserirCondutorClick(ui::TObject* Sender);
    void inserirCondutorMDFe();
    // The chosen employee's code; false when none was chosen.
    bool pesquisarCondutor(double& codigo);
    void gravarCondutorMDFe(db::DataSet& condutor, double id_mdfe);
    void verificaSelecaoReenviarEmailMDFe(db::DataSet& selecao);
    void gerenciaReenvioEmailsMDFe(db::DataSet& selecao);
    void enviarEmailMDFe(const QString& chave, double id_mdfe, const QString& numero);
    void verificaSelecaoExportaXMLMDFe(db::DataSet& selecao);
    void exportarXmlMDFe(const QString& chave, const QString& pasta);
    void imprimirMDFe();
    void previewMDFe();
    // The driver search; tests answer it.
    std::function<bool(double&)> escolherCondutor;

    // ---- CT-e transport documents: the DACTE, freight letters, fuelling orders ----
    // (cte/DacteCTe.cpp, cte/CartaFreteCTe.cpp, cte/AbastecimentoViagem.cpp)
    // The CT-e branch of "Imprime" and the CT-e preview.
    void imprimirCTe();
    void previewCTe();
    // The DACTE conference of the CT-e of key 5 (`manual` 0, report DacteConferencia)
    // or of the manual CT-e of key 25 (`manual` 1, report ppRCT), with each CT-e's
    // documents, service components and transporter.
    db::Query Q_DacteConferencia{db::Data_Base()};
    db::Query Q_DocDacte{db::Data_Base()};
    db::Query Q_ServicoDacte{db::Data_Base()};
    db::Query Q_DacteTransportador{db::Data_Base()};
    report::ReportLayout DacteConferencia;
    report::ReportLayout ppRCT;
    // The headers printed in the current run of a conference report.
    int contadorCabecalhoDacte = 0;
    void Q_DacteConferenciaAfterOpen(db::DataSet& DataSet);
    void DacteConferenciaBeforePrint();
    void ppRCTBeforePrint();
    void ppHeaderBand1BeforePrint(report::Band::Event& e);
    void ppDetailBand4BeforePrint(const report::PrintContext& contexto);
    void ppDetailBand6BeforePrint(report::Band::Event& e);
    // The freight letters of the selected CT-e: never printed (key 6) and printed
    // before (key 5); the emission log; the report of three copies per page.
    db::Query Q_CartaFrete{db::Data_Base()};
    db::DataSource dsCartaFrete{&Q_CartaFrete};
    db::Query Q_CartaFreteImpressa{db::Data_Base()};
    db::DataSource dsCartaFreteImpressa{&Q_CartaFreteImpressa};
    db::Query qryImpressaocartaFrete{db::Data_Base()};
    db::UpdateSQL updImpressaocartaFrete{db::Data_Base()};
    report::ReportLayout ppCartaFrete;
    void imprimeCartaFrete(bool p_imprimir);
    void registrarEmissaoCartaFrete(double sequencial_carta_frete);
    void qryImpressaocartaFreteAfterInsert(db::DataSet& DataSet);
    void qryImpressaocartaFreteAfterPost(db::DataSet& DataSet);
    void controlarReimpressaoCartaFrete(bool p_imprimir);
    void imprimirCartaFreteImpressa(bool p_imprimir);
    void ppCartaFreteBeforePrint(report::Band::Event& e);
    void ppDetailBand7BeforePrint();
    void aplicarCabecalhoCartaFrete(report::Band::Event& e);
    void exibirCabecalhoCartaFrete(report::Band::Event& e, bool exibir);
    void geraNotaEntradaCartaFrete();
    // The fuelling orders of the trips of the selected CT-e (key 5).
    db::Query Q_CTE_Viagem_Abastecimento{db::Data_Base()};
    report::ReportLayout ppRViagemAbastecimento;
    void previewAbastecimentoViagem(bool p_imprimir);
    void ppRViagemAbastecimentoBeforePrint();
    void ppDetailBand12BeforePrint(report::Band::Event& e);
    // The CT-e branch of the "Documentos" button: the selected CT-e under key 16, the
    // documents dialog (documentos/U_eDocImpressaoDocumentos.h), then the incoming
    // invoices of the freight letters it printed.
    void documentosCTe();

    // The billing date that the shipping-list notes must match (set by the caller).
    int vParametroDataFaturamento = 0;
    int vCodigoEmpresa = 0;
    QString vDataFaturamento;

    // The settings as loaded (for the console's operations).
    QString ServerURL() const { return IdHTTP1.ServerURL; }
    QString delimitador() const { return delimitador_; }
    bool FSemControle() const { return FSemControle_; }

    // ---- Invoices printed on stored layouts (layout/): companies without NF-e ----
    // The invoice and its items as the layouts print them, and the layout row; a stored
    // layout names its sections' datasets "RBpp_NotaFiscal" and "RBpp_ItemNota".
    db::Query Q_NotaFiscal{db::Data_Base()};
    db::Query Q_ItemNota{db::Data_Base()};
    db::Query ppQ_Reports{db::Data_Base()};
    // The report of the note being printed, replaced for each note.
    std::unique_ptr<report::ReportLayout> CurrentReport;
    // The printer of the layout runs: the user's print preference, else the default
    // printer, with the 180 x 180 mm page of the pre-printed form.
    std::shared_ptr<QPrinter> impressoraLayout;
    // Prints one note's pages on that printer; tests record the job instead.
    std::function<void(const report::PreparedReport&, QPrinter&)> imprimirPaginasLayout;
    void btnImprimeNotaClick(ui::TObject* Sender);
    void BtnCancelaIntegralClick(ui::TObject* Sender);
    void BtnCancelaFormularioClick(ui::TObject* Sender);
    void CriaNovoReport();
    void AtribuiPropriedadesImpressora();
    void cancelarImpressao(int pImprime);
    void habilitaControlesImpressao(bool habilitar, bool habilitarCasoException);
    void Q_NotaFiscalAfterScroll(db::DataSet& DataSet);
    void imprimirNotasLayout(db::Query& notas);
    bool validarImpressaoLayout(db::DataSet& notas);
    void criarFontesDadosNota(double id_nota);
    void removerFontesDadosNota();
    void marcarNotaImpressa(double id_nota);

    // ---- Documents of an invoice (documentos_nota/): duplicates, boletos, voucher ----
    // The text of the statement that selects the duplicates to print, for a printing
    // routine named by configuration.
    QString sql_impressao_duplicata;
    db::Query Q_Impressao_Duplicata{db::Data_Base()};
    db::Query Q_Impressao_Duplicata_MetodoC{db::Data_Base()};
    db::Query Q_DuplicataSemTitulo{db::Data_Base()};
    db::Query Q_Duplicata_Marchant{db::Data_Base()};
    db::Query Q_VerificaMarchant{db::Data_Base()};
    // The unused credit vouchers of a returned note and the receipts still pending.
    db::Query QVoucher{db::Data_Base()};
    db::Query Q_Relatorio{db::Data_Base()};
    report::ReportLayout ppVoucher;
    report::ReportLayout ppRelatorio;
    void btnDocumentosClick(ui::TObject* Sender);
    void BtnCertificadosClick(ui::TObject* Sender);
    void verificaSelecaoAutorizada(db::DataSet& notas);
    bool semTituloAbertoNotas();
    void ppRelatorioBeforePrint();
    void ppVoucherBeforePrint();
    // The documents of the selected NF-e (the remittance type "SM").
    void imprimirDocumentosNotas();

private:
    // The tag queries of the NF-e text, created at the first text and kept (their
    // statements are prepared once per session).
    struct TagsNFe;
    std::unique_ptr<TagsNFe> tagsNFe_;
    TagsNFe& tagsNFe();

    void criaFaixas();
    void criaAbas();
    void criaOperacoes();
    void criaGerenciador();
    void criaImpressao();
    void abrirParametros(db::Query& q);
    bool sigsifApuracaoFechada(int id_ordem_compra);
    void marcar(db::Query& q, int valor, int limite);
    void inverter(db::Query& q);
    bool permiteContingenciaFSDA(double codigo_empresa);
    void reservarNFeParaEnvio(double id_nota, const QString& numero);
    void acaoSobreDocumentos(const QString& recusaSemControle, const std::function<void()>& acao);
    QStringList postarLoteNFe(const QStringList& lote, double numeroLote, const QString& aviso);
    void voltarModoConfirmado();
    void configurarComboModo();
    // Builds the action tables, the conference DANFE and the preferences' datasets.
    void criaAcoes();
    void criaCancelamento();
    void criaObservacoes();
    void criaTermoCompromisso();
    void criaContingenciaEPEC();
    // The payment and boleto queries (pagamento/).
    void criaPagamentos();
    void criaBoletos();
    // The billing and boleto requests of the authorised Supplier Pay notes.
    void chamarSupplierPayAutorizadas(const char* rotina, const QString& inicio, const QString& sucesso,
                                      bool voltaProcessamento);
    // The CT-e and trip tabs and their datasets.
    void criaCTe();
    // The layout printing and the documents of an invoice.
    void criaImpressaoLayout();
    void criaDocumentosNota();
    // The logos of the voucher and the pending-receipt reports are loaded once.
    bool logoVoucherCarregado_ = false;
    bool logoRelatorioCarregado_ = false;

    // The MDF-e tab and its datasets.
    void criaMDFe();
    void abrirCancelamento(double id_nota);
    // The selected notes left out of the cancellation (a return occurrence).
    std::set<double> notasComOcorrencia_;
    void criaDanfeConferencia();
    void criaNFSe();
    // The preview of the NF-e or of the NFS-e tab.
    void previewNotas(bool nfse);
    void criaPreferencias();
    // The conference DANFE's logo is loaded once per console.
    bool logoConferenciaCarregado_ = false;
    // The CT-e transport documents: the reports and their datasets; the logo of each
    // report loaded once per console; the "Sem Valor" marks of the freight letters
    // being printed.
    void criaDocumentosTransporte();
    void criaDacteConferencia();
    void criaCartaFrete();
    void criaAbastecimentoViagem();
    bool logoDacteCarregado_ = false;
    bool logoRCTCarregado_ = false;
    bool logosCartaFreteCarregados_ = false;
    bool logoAbastecimentoCarregado_ = false;
    bool cartaFreteSemValor_ = false;
    // The report printed on the workstation's default printer, through a PDF of the
    // session's private folder named `nome` and the current time.
    void imprimirRelatorioPadrao(report::ReportLayout& relatorio, const QString& nome);
    // The report in the preview window, released afterwards also when it fails; with
    // `bloqueiaBotoes` the action buttons are disabled while it is open.
    void exibirPreview(report::ReportLayout& relatorio, bool bloqueiaBotoes);
    // The emission rows of the letters of the list, all or none (one transaction, or a
    // savepoint inside the caller's), and the list printed or previewed.
    void registrarEmissoes(db::Query& cartas);
    void imprimirCartas(db::Query& cartas, bool p_imprimir);
    // The company's logo into the report's images once per console, when the first
    // is shown; a report prints without it rather than fail.
    static void carregarLogoRelatorio(const std::vector<report::Item*>& imagens, bool& carregado);

    QString delimitador_;
    // The point of sale the console was set up for.
    TTipoConexao FtipoConexao = TTipoConexao::tcBDE;
    TOrigemEnvio_Log fOrigemEnvioNota = TOrigemEnvio_Log::oePDV;
    int empresaPDV_ = 0;
    double sequencialPDV_ = 0;
    // The coupon routines' steps.
    edoc::TRetornoManager enviarLoteNFCe(double idCupom, ui::TRichEdit* mmFita, const edoc::TFormaEmissao& forma,
                                         TTipoEnvioNFCe tipo);
    edoc::TRetornoManager consultarChaveNFCe(const QString& chave, TTipoEnvioNFCe tipo, double idCupom);
    edoc::TRetornoManager interpretarRetornoNFCe(const QString& retorno, double idCupom);
    void aplicarSituacaoNFCe(const edoc::TRetornoManager& retorno, ui::TRichEdit* mmFita, TTipoEnvioNFCe tipo);
    void setarNFCeAutorizada(const edoc::TRetornoManager& retorno);
    void setarNFCeDenegada(double idCupom);
    void setarNFCeDigitacao(double idCupom);
    void setarNFCeProcessamento(double idCupom);
    bool validarEnvioNFCe(const QString& situacao, const QString& acao, const edoc::TFormaEmissao& forma);
    QString resolverChaveNFCe(const QString& chave, TTipoEnvioNFCe tipo);
    void atualizarDataEmissaoNFCe(double idCupom);
    // A coupon's cancellation: the mark inside a transaction of the point-of-sale
    // connection, `solicitar` asks for it (the key's situation "C" confirms), the
    // protocol written when asked, committed or rolled back.
    void cancelarCupomPDV(double id_Cupom, const QString& Justificativa, ui::TRichEdit* mmFita, const QString& UserName,
                          const QString& palavra, const QString& avisoSituacao,
                          const std::function<edoc::TRetornoManager(const QString&)>& solicitar, bool gravarProtocolo);
    // The colour and weight of the next lines of a tape (none: nothing).
    void corFitaPDV(ui::TRichEdit* mmFita, ui::TColor cor);
    // One log line in red or green bold; the tape goes back to black normal after it.
    void registrarLinhaCorNFCe(const QString& texto, ui::TRichEdit* mmFita, double idCupom, ui::TColor cor);
    // One line of a caller's tape (none: nothing), three blanks before the text.
    void escreverFitaPDV(ui::TRichEdit* mmFita, const QString& texto, ui::TColor cor = ui::clBlack);
    void abrirParametrosPDV();
    // The item of the mode box that stands for the manager's mode as last read or set.
    int indiceModoConfirmado_ = 0;
    bool FSemControle_ = false;
    // Set while a whole CT-e list is ticked or cleared at once.
    bool marcandoCTe_ = false;
};

extern TF_eDoc* F_eDoc;
