#pragma once

// The e-mail notification composer and the classes that carry one notification run.
// The module never sends these e-mails itself: it queues them in the outbox
// ORBEX.NOTIFICACAO with their files in ORBEX.NOTIFICACAO_ANEXO (ENVIADO 0), and a
// sender outside the module delivers them.
//
// Subject and message are templates: a tag ("<EMPRESA_CNPJ>") registered on the
// entity with its value is replaced wherever it occurs, without regard to case, in
// the order the tags were added; "<LISTA_ANEXO>" receives the names of the
// notification's files.
//
// Two roads use it: the receivable title's "Envia" fills the composer and shows it;
// the boleto generation fills a TNotificacoes itself and calls notificar without
// showing anything.

#include <QString>
#include <QStringList>
#include <QVariant>

#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/data/DataSet.h"
#include "platform/data/MemTable.h"
#include "platform/ui/DBGrids.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

#include "src/forms/C_Form5.h"

class TTag {
public:
    TTag() = default;
    TTag(QVariant variavel_, QVariant valor_) : variavel(std::move(variavel_)), valor(std::move(valor_)) {}
    QVariant variavel;  // the tag as written in templates
    QVariant valor;
};

// One notified entity (ID_ENTIDADE of ORBEX_VEN.ENTIDADE) with its tags, in the order
// added; duplicates allowed. The entity owns its tags.
class TEntidade {
public:
    QVariant idEntidade;
    std::vector<std::unique_ptr<TTag>> ListaTags;

    // Both forms answer false; callers ignore it.
    bool adicionarTag(std::unique_ptr<TTag> tag);
    bool adicionarTag(const QVariant& variavel, const QVariant& valor);
};

// One file to attach; idEntidade empty or 0: the file goes with every entity.
class TAnexo {
public:
    QVariant nomeArquivo;
    QVariant caminhoArquivo;
    QVariant tamanhoArquivo;
    QVariant idEntidade;
};

// A list of objects under texts, as the callers hand entities and notifications:
// the text is the key the caller files the object under; the objects are borrowed.
template <class T>
using TListaObjetos = std::vector<std::pair<QString, T*>>;

// One queued e-mail. A record the caller builds owns its entity and the attachments
// it adds (adicionarAnexo); a record of the composer's sending borrows the caller's
// entity and the composer's attachments (emprestarEntidade, emprestarAnexo) and frees
// nothing of them. notificar writes the "<LISTA_ANEXO>" value into the entity it finds.
class TNotificacoes {
    // Declared first: Entidade points at it from the start.
    std::unique_ptr<TEntidade> entidadePropria_ = std::make_unique<TEntidade>();
    std::vector<std::unique_ptr<TAnexo>> anexosProprios_;

public:
    TNotificacoes() = default;
    TNotificacoes(const TNotificacoes&) = delete;
    TNotificacoes& operator=(const TNotificacoes&) = delete;
    // Moving keeps what Entidade and ListaAnexos point at: they live on the heap.
    TNotificacoes(TNotificacoes&&) = default;
    TNotificacoes& operator=(TNotificacoes&&) = default;

    QVariant chave;
    QVariant tabela;
    QVariant remetente;
    QVariant destinatario;   // addresses separated by ";"
    QVariant assunto;        // templates: tags still in them
    QVariant mensagem;
    QVariant nome;
    QVariant codigoEmpresa;
    QVariant idProcesso;
    std::vector<std::pair<QString, TAnexo*>> ListaAnexos;  // under the file name
    TEntidade* Entidade = entidadePropria_.get();

    void adicionarAnexo(std::unique_ptr<TAnexo> anexo);
    void emprestarAnexo(TAnexo* anexo);
    void emprestarEntidade(TEntidade* entidade);
};

// The template with every tag replaced, in list order, without regard to case; an
// empty tag changes nothing, an empty or null value removes the tag.
QString SubstituiVariavelMensagem(const std::vector<std::unique_ptr<TTag>>& ListaTags, const QString& mensagemOriginal);

// The size text of a byte count: "#.## Gb", "#.## Mb", "#.## Kb" or "#.## bytes".
QString formatarTamanhoArquivo(qint64 bytes);
// The file's size in bytes; -1 when no file is at that path.
qint64 TamanhoArquivoBytes(const QString& arquivo);
// The size text of a file (-1 bytes when it is missing).
QString getTamanhoArquivoFormatado(const QString& Caminho);

// One address as the composer accepts it.
bool validarEmail(const QString& email);
// Checks the records in order; the first fault is told in a warning and answers false.
bool validarListaDeEmail(const TListaObjetos<TNotificacoes>& pListaNotificacoes);
// The e-mail type of a notification process when filling recipients: "FI" for the
// financial process 1, "CP" for purchasing 2, none for any other.
QString TipoEmailProcesso(double idProcesso);

// Writes each notification into the outbox: the notice and its attachment rows in
// one transaction (a savepoint inside the caller's), so the sender never takes an
// e-mail whose files are missing. A failure (of the row, of reading a file or of an
// attachment row) rolls that notice back, shows "Erro ao gerar Notificação. Erro: "
// or "Erro ao gerar Anexo Notificação. Erro: " with the message, and the next one is
// tried. True when every notice was written; false for an empty list. A caller that
// tells failures its own way (the console's log) passes `falha`, which then receives
// the prefix and the failure instead of the message box.
using FalhaNotificacao = std::function<void(const QString& prefixo, const std::exception& erro)>;
bool notificar(const TListaObjetos<TNotificacoes>& pListaNotificacoes, const FalhaNotificacao& falha = {});

class TF_Notify : public TF_Single_Form5 {
public:
    explicit TF_Notify(QWidget* owner = nullptr);
    ~TF_Notify() override;

    // Tool bar.
    ui::TSpeedButton* btnEnviar;
    // Sender.
    ui::TLabel* lblRemetente;
    ui::TComboBox* cbRemetente;
    // Recipients.
    ui::TGroupBox* gbDestinatarios;
    ui::TDBGrid* grdDestinatarios;
    ui::TSpeedButton* btnEmailDestinatario;
    ui::TSpeedButton* b_SelecionarTodos;
    ui::TSpeedButton* b_DesmarcarTodos;
    ui::TSpeedButton* b_InverterSelecao;
    // Subject, message and attachments.
    ui::TLabel* lblAssunto;
    ui::TEdit* edtAssunto;
    ui::TSpeedButton* btnLocalizarAssunto;
    ui::TLabel* lblMensagem;
    ui::TMemo* meMensagens;
    ui::TGroupBox* pnlAnexo;
    ui::TStringGrid* lvAnexos;
    ui::TSpeedButton* btnAnexarArquivo;
    ui::TSpeedButton* btnRemoverAnexo;

    db::MemTable mtDestinatarios;
    db::DataSource dsDestinatarios;

    double idProcesso = 0;
    double codigoEmpresa = 0;
    QString vTabela;
    // The composer's attachments under their file names (compared without case).
    std::vector<std::pair<QString, std::unique_ptr<TAnexo>>> listaAnexos;
    // The caller's entities under their keys as text (borrowed).
    TListaObjetos<TEntidade> ListaEntidades;

    void gerenciarNotificacoes(double idTipoProcesso, const QString& tabela, const TListaObjetos<TEntidade>& ListaEntidade,
                               double vCodigoEmpresa, bool vExibiListaAnexos);
    bool notificar(const TListaObjetos<TNotificacoes>& pListaNotificacoes);
    bool adicionarAnexo(const TAnexo& anexo, double idEntidade);
    void removerAnexo(const QString& arquivo);
    QString getTamanhoArquivoFormatado(const QString& Caminho);
    void alimentarGridDestinatario(const TListaObjetos<TEntidade>& ListaEntidade);
    // One record per marked recipient row, with the composer's subject, message and
    // sender; it borrows the composer's attachments and the entity the caller filed under
    // the row's key.
    std::vector<std::unique_ptr<TNotificacoes>> alimentarListaNotificacoes();
    // Registers the addresses used under the entity and the process's e-mail type.
    void gravarEmailsEntidade(const TListaObjetos<TNotificacoes>& lista);

    void FormShow(ui::TObject* Sender) override;
    void btnEnviarClick(ui::TObject* Sender);
    void b_SelecionarTodosClick(ui::TObject* Sender);
    void b_DesmarcarTodosClick(ui::TObject* Sender);
    void b_InverterSelecaoClick(ui::TObject* Sender);
    void btnAnexarArquivoClick(ui::TObject* Sender);
    void btnRemoverAnexoClick(ui::TObject* Sender);
    void btnEmailDestinatarioClick(ui::TObject* Sender);
    void btnLocalizarAssuntoClick(ui::TObject* Sender);
    // Opens the file of the row with the desktop's default program (AbreArquivo, which
    // tests replace with setAbridorArquivos).
    void lvAnexosDblClick(ui::TObject* Sender);

private:
    bool existeDestinatarioSelecionado();
    void postaDestinatario();
    void preencheRemetentes();
    void listaAnexo(const TAnexo& anexo);
    void marcaTodos(int modo);

    bool postandoSelecao_ = false;
    ui::TForm* pesquisaPropria_ = nullptr;  // the shared search dialog, when this composer made it
};

extern TF_Notify* F_Notify;
