/*
 * Draws payment slips as report bands, fills them from a title and sends them to the screen, a
 * printer, a PDF file or an image. A form has four bands numbered by a mark from 0 to 3, and the
 * mark gives the suffix of the item names through which the fill finds what the layout drew.
 * CriarFormularioBoleto picks the form class, whose constructor draws it through montarForm, and
 * Preenchimento then writes the title's values. Preparar copies the bands into a layout, so texts
 * and visibility must be set before it runs. Layout and fill agree through the item names and one
 * Modelo value.
 */
#include "src/boleto/classes/gbBoleto.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPrinterInfo>

#include <map>
#include <stdexcept>

#include "platform/data/Format.h"
#include "platform/report/PreviewWindow.h"
#include "platform/report/ReportRender.h"
#include "src/frame/Rotinas.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "src/frame/U_ORBEX_Texto.h"

namespace {

using report::Band;
using report::Item;

// Positions are pixels at 96 dpi; font heights are given in pixels as the layouts are
// drawn and turned into points here.
constexpr double pontosPorPixel = 0.75;

const Qt::Alignment esquerda = Qt::AlignLeft | Qt::AlignVCenter;
const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
const Qt::Alignment centro = Qt::AlignHCenter | Qt::AlignVCenter;

// With h left at 0 the box is one pixel taller than the font, so an 8 pixel caption gets a 9 pixel
// box and a stored size of 6 points. Use the returned reference before adding to the same band
// again: a band keeps its items in a std::vector, and growth can move them.
Item& texto(Band& banda, const QString& nome, const QString& conteudo, double x, double y, double w, double alturaFonte,
            Qt::Alignment alinhamento = esquerda, bool negrito = false, double h = 0)
{
    Item& item = banda.addLabel(conteudo, QRectF(x, y, w, h > 0 ? h : alturaFonte + 1));
    item.name = nome;
    item.font.size = alturaFonte * pontosPorPixel;
    item.font.bold = negrito;
    item.alignment = alinhamento;
    return item;
}

// A caption of the grid: 8 pixels high, left-aligned.
Item& rotulo(Band& banda, const QString& nome, const QString& conteudo, double x, double y, double w = 190)
{
    return texto(banda, nome, conteudo, x, y, w, 8);
}

void linha(Band& banda, double x1, double y1, double x2, double y2)
{
    banda.addLine(QLineF(x1, y1, x2, y2), 0.6);
}

// The placeholder logo of a bank: its code and name on white, in a thin frame.
QImage logoBanco(const QString& codigo, const QString& nome, int largura)
{
    // Drawn logos are kept for the life of the process under code and width, because a form stacks
    // many of them and each new form asks for them again. One bank can have two entries, such as
    // 399/136 for the delivery band and 399/132 for the others. The bank's name is not in the key,
    // so the name given first for a code stays in the picture.
    static std::map<QString, QImage> cache;
    const QString chave = codigo + QLatin1Char('/') + QString::number(largura);
    auto achado = cache.find(chave);
    if (achado != cache.end())
        return achado->second;
    // The picture has four times the layout's resolution: a width of 136 gives 544 by 128 pixels,
    // and the 52 pixel font below amounts to 13 pixels on the form.
    QImage imagem(largura * 4, 32 * 4, QImage::Format_RGB32);
    // A new QImage holds undefined pixels until it is filled.
    imagem.fill(Qt::white);
    {
        // The inner block ends the painter before the image is put in the cache and returned.
        // Copying a QImage that is still being painted on forces a deep copy.
        QPainter p(&imagem);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(Qt::black, 4));
        p.drawRect(QRectF(2, 2, imagem.width() - 4, imagem.height() - 4));
        QFont fonte(QStringLiteral("Liberation Sans"));
        fonte.setPixelSize(52);
        fonte.setBold(true);
        p.setFont(fonte);
        p.drawText(imagem.rect(), Qt::AlignCenter, codigo + QStringLiteral("  ") + nome);
    }
    cache.emplace(chave, imagem);
    return imagem;
}

Item& imagemLogo(Band& banda, const QString& nome, const QString& codigo, const QString& banco, double x, double y,
                 int largura)
{
    Item& item = banda.addImage(logoBanco(codigo, banco, largura), QRectF(x, y, largura, 32), false);
    item.name = nome;
    return item;
}

// Which form is being built, for the few points where they differ.
enum class Modelo { Geral, B104, B021, SemRegistro };

// One bank's logo items in a form. nomes is indexed by the band's mark; an empty name means that
// band has no logo item for the bank, and both the drawing and the fill test for it before they
// use the name. Item names are read as Latin-1 and banco as UTF-8, so an accented letter belongs
// in banco.
struct LogoForm {
    const char* codigo;
    const char* banco;
    const char* nomes[4];  // delivery, payer's receipt, registration, compensation; "" none
};

// The logos of the general layout, stacked at the left of every band's header row.
const LogoForm logosGeral[] = {
    {"399", "HSBC", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
    {"356", "Real", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
    {"341", "Itaú", {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"}},
    {"033", "Santander",
     {"imgNomeBancoEntregaSantander", "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"}},
    {"748", "Sicredi",
     {"imgNomeBancoEntregaSicredi", "imgNomeBancoSicredi", "imgNomeBancoSicredi2", "imgNomeBancoSicredi3"}},
    {"756", "Sicoob", {"imgNomeBancoEntregaSicoob", "imgNomeBancoSicoob", "imgNomeBancoSicoob2", "imgNomeBancoSicoob3"}},
    {"246", "ABC", {"imgNomeBancoEntregaABC", "imgNomeBancoABC", "imgNomeBancoABC2", "imgNomeBancoABC3"}},
    {"212", "Original",
     {"imgNomeBancoEntregaOriginal", "imgNomeBancoOriginal", "imgNomeBancoOriginal2", "imgNomeBancoOriginal3"}},
    {"653", "Voiter", {"imgNomeBancoEntregaVoiter", "imgNomeBancoVoiter", "imgNomeBancoVoiter2", "imgNomeBancoVoiter3"}},
    {"643", "Pine", {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"}},
    {"604", "Industrial",
     {"imgNomeBancoEntregaIndustrial", "imgNomeBancoIndustrial", "imgNomeBancoIndustrial2", "imgNomeBancoIndustrial3"}},
    {"329", "QI", {"imgNomeBancoEntregaQI", "imgNomeBancoQI", "imgNomeBancoQI2", "imgNomeBancoQI3"}},
    {"457", "UY3", {"imgNomeBancoEntregaUY3", "imgNomeBancoUY3", "imgNomeBancoUY32", "imgNomeBancoUY33"}},
    {"707", "Daycoval", {"", "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"}},
    {"224", "Fibra", {"", "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"}},
};
const LogoForm logos104[] = {
    {"104", "Caixa", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}}};
const LogoForm logos021[] = {
    {"021", "Banestes",
     {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"}}};
const LogoForm logosSemRegistro[] = {
    {"399", "HSBC", {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"}},
    {"356", "Real", {"imgNomeBancoEntregaReal", "imgNomeBancoReal", "imgNomeBancoReal2", "imgNomeBancoReal3"}},
};

// A view of one of the static tables above. It owns nothing, and the tables live as long as the
// program, so it can be returned and copied freely.
struct Logos {
    const LogoForm* inicio;
    std::size_t quantos;
};

// The drawing and the fill both take their table from here, so a bank added to a table gets its
// items and their switching together. Geral leaves the switch through break, which lets the last
// return serve as the end of the function for it.
Logos logosDo(Modelo modelo)
{
    switch (modelo) {
    case Modelo::B104: return {logos104, std::size(logos104)};
    case Modelo::B021: return {logos021, std::size(logos021)};
    case Modelo::SemRegistro: return {logosSemRegistro, std::size(logosSemRegistro)};
    case Modelo::Geral: break;
    }
    return {logosGeral, std::size(logosGeral)};
}

// Band marks: 0 delivery, 1 payer's receipt, 2 registration slip, 3 compensation slip.
const QString sufixos[4] = {QStringLiteral("Entrega"), QString(), QStringLiteral("2"), QStringLiteral("3")};

// The CIP boxes exist on marks 1 to 3. Mark 0 would yield the compensation slip's name, so it must
// not be passed. The odd case in txtCip2 does no harm because TBoletoForm::Item compares names
// without case.
QString nomeCIP(int banda)
{
    return banda == 1 ? QStringLiteral("txtCIP") : banda == 2 ? QStringLiteral("txtCip2") : QStringLiteral("txtCIP3");
}

// Draws the top row shared by all four bands: bank name, logos and the code box between two
// upright lines. The items take the suffix of the mark, and identidade later looks them up under
// the same names.
void cabecalhoBanco(Band& banda, int marca, Modelo modelo)
{
    const QString s = sufixos[marca];
    // The registration slip's header row sits 5 pixels higher.
    const double dy = marca == 2 ? -5 : 0;
    // The name text lies behind the logos: a bank whose name stays under its logo
    // shows the logo in front.
    if (modelo != Modelo::B021) {
        // The 021 form gets no name text at all, and identidade skips it under the same condition.
        // Dropping one test without the other would make the fill ask for an item that does not
        // exist.
        if (marca == 0)
            texto(banda, QStringLiteral("txtNomeBancoEntrega"), QStringLiteral("Nome Banco"), 3, 15, 137, 12, centro, true, 16);
        else
            texto(banda, QStringLiteral("txtNomeBanco") + s, QStringLiteral("Nome Banco"), -1, 6 + dy, 136, 13, centro, true, 30);
    }
    // Each logo of the model is placed on the same spot, one over the other. That works only
    // because identidade hides them all and then shows at most one, so a form must be filled
    // before it is shown.
    const Logos logos = logosDo(modelo);
    const double x = marca == 0 ? 3 : 1;
    const double y = (marca == 0 ? 3 : 2) + dy;
    const int largura = marca == 0 ? 136 : 132;
    for (std::size_t i = 0; i < logos.quantos; ++i) {
        const LogoForm& l = logos.inicio[i];
        if (*l.nomes[marca])
            imagemLogo(banda, QString::fromLatin1(l.nomes[marca]), QString::fromLatin1(l.codigo),
                       QString::fromUtf8(l.banco), x, y, largura);
    }
    // The code box is 84 pixels wide and the upright lines stand on its two edges, at 141 and 225
    // on the delivery band and at 136 and 220 on the others.
    const double xc = marca == 0 ? 141 : 136;
    texto(banda, QStringLiteral("txtCodigoBanco") + s, QStringLiteral("000-0"), xc, (marca == 0 ? 7 : 6) + dy, 84,
          marca == 0 ? 21 : 24, centro, true, 30);
    linha(banda, xc, 6 + dy, xc, 36 + dy);
    linha(banda, xc + 84, 6 + dy, xc + 84, 36 + dy);
}

// The field grid of the three lower bands: marca 1 payer's receipt, 2 registration
// slip, 3 compensation slip.
void gradeBanda(Band& banda, int marca, Modelo modelo)
{
    // One routine draws three bands, so a change of position here moves the payer's receipt, the
    // registration slip and the compensation slip at once. Text passed here is mostly a
    // placeholder that executar overwrites; what lasts is the name, the place and the font.
    const QString s = sufixos[marca];
    const bool semRegistro = modelo == Modelo::SemRegistro;
    const bool b104 = modelo == Modelo::B104;
    cabecalhoBanco(banda, marca, modelo);
    // The registration slip sits 4 pixels higher; the unregistered payer's receipt
    // leaves two rows below the document row for the beneficiary's address.
    const double dy = marca == 2 ? -4 : 0;
    // Applies to the unregistered receipt alone and moves down the part from the document row
    // onwards, making room for two address rows.
    const double baixo = (semRegistro && marca == 1) ? 21 : 0;
    // Turns a nominal height into the band's own. A top of 85 stays 85 on the compensation slip,
    // becomes 81 on the registration slip and 106 on the unregistered receipt, while a top of 65
    // on that receipt stays 65. Pass it nominal heights only: a value that already includes dy
    // would be shifted twice.
    auto y = [&](double top) { return top + dy + (top >= 84 ? baixo : 0); };

    switch (marca) {
    case 1:
        // The 104 receipt has its own digit line under the name txtLinhaDigitavel4, which executar
        // fills after its loop and not with the other receipt items.
        if (b104) {
            texto(banda, QStringLiteral("lblReciboSacado"), QStringLiteral("Recibo do Pagador"), 581, 1, 125, 8, direita);
            texto(banda, QStringLiteral("txtLinhaDigitavel4"), QString(), 224, 16, 481, 16, centro, false, 20);
        } else if (semRegistro) {
            texto(banda, QStringLiteral("lblReciboSacado"), QStringLiteral("Recibo do Sacado"), 406, 14, 296, 16, direita, false, 20);
            texto(banda, QStringLiteral("lblCNR"), QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA"), 225, 14, 285, 16,
                  esquerda, false, 20);
        } else {
            // The large caption and the digit line share the same spot, with the small caption
            // above them. executar shows either the large caption or the other two, so the three
            // are not meant to be visible together.
            texto(banda, QStringLiteral("lblReciboSacado"), QStringLiteral("Recibo do Pagador"), 225, 12, 481, 15, direita, false, 20);
            texto(banda, QStringLiteral("lblReciboPagador"), QStringLiteral("Recibo do Pagador"), 224, 0, 481, 13, direita, false, 16);
            texto(banda, QStringLiteral("txtLinhaDigitavel"), QString(), 224, 17, 481, 15, direita, false, 19);
        }
        break;
    case 2:
        texto(banda, QStringLiteral("lblFichaCaixa"), QStringLiteral("Ficha de Registro"), 224, 13, 481, 16, direita, false, 20);
        break;
    // Mark 3, the compensation slip, whose digit line is filled for every model.
    default:
        texto(banda, QStringLiteral("txtLinhaDigitavel3"), QString(), 225, 16, 481, 16, centro, false, 19);
        break;
    }

    const QString pagador = semRegistro ? QStringLiteral("Sacado") : QStringLiteral("Pagador");
    // For models other than 021 this caption is replaced by identidade according to the bank. The
    // 021 form keeps the text given here.
    rotulo(banda, QStringLiteral("lblLocalPagamento") + s,
           b104 ? QStringLiteral("Local de Pagamento")
                : QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer agência até o vencimento)"),
           2, y(37), 506);
    texto(banda, QStringLiteral("txtLocalPagamento") + s, QStringLiteral("LOCAL DE PAGAMENTO"), 8, y(47), 502, 11);
    // The unregistered form puts the instalment in the left part of this box, so the caption of
    // the due date moves from 516 to 640. The date itself is right-aligned and can stay where it
    // is.
    rotulo(banda, QStringLiteral("lblDataVencimento") + s, QStringLiteral("Vencimento"), semRegistro ? 640 : 516, y(37));
    texto(banda, QStringLiteral("txtDataVencimento") + s, QStringLiteral("Data Vencimento"), 510, y(46), 179, 12, direita, true);
    if (semRegistro) {
        rotulo(banda, QStringLiteral("lblParcela") + s, QStringLiteral("Parcela"), 516, y(36));
        texto(banda, QStringLiteral("txtParcela") + s, QString(), 519, y(46), 78, 12, esquerda, true);
    }
    rotulo(banda, QStringLiteral("lblNomeCedente") + s, semRegistro ? QStringLiteral("Cedente") : QStringLiteral("Beneficiário"), 2,
           y(65), 46);
    texto(banda, QStringLiteral("txtNomeCedente") + s, QStringLiteral("NOME DO BENEFICIÁRIO"), 48, y(63), 457, 11);
    // The unregistered form has no such item, which is why executar does not call enderecoCedente
    // for it.
    if (!semRegistro)
        texto(banda, QStringLiteral("txtEnderecoCedente") + s, QString(), 2, y(76), 503, 7, esquerda, false, 8);
    rotulo(banda, QStringLiteral("lblAgenciaCodigoCedente") + s,
           semRegistro ? QStringLiteral("Agência/Código Cedente")
           : marca == 1 ? QStringLiteral("Agência/Código Beneficiario")
                        : QStringLiteral("Agência/Código Beneficiário"),
           516, y(61));
    texto(banda, QStringLiteral("txtAgenciaCodigoCedente") + s, QString(), 510, y(72), 179, 11, direita);
    // These rows add dy themselves and do not go through y(), which would push them down by 21
    // pixels onto the document row. The extra line at 84 is needed for the same reason: the one
    // drawn with the ruling below lands at 105 on this band.
    if (semRegistro && marca == 1) {
        texto(banda, QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), QString(), 8, 86 + dy, 475, 11);
        texto(banda, QStringLiteral("txtCedenteCEPEstado"), QString(), 8, 100 + dy, 475, 11);
        rotulo(banda, QStringLiteral("lblUsoBancoRecibo"), QStringLiteral("Para Uso do Banco"), 516, 86 + dy);
        linha(banda, 0, 84 + dy, 712, 84 + dy);
    }
    rotulo(banda, QStringLiteral("lblDataDocumento") + s,
           semRegistro ? QStringLiteral("Data de Emissão") : QStringLiteral("Data do Documento"), 2, y(85), 120);
    texto(banda, QStringLiteral("txtDataDocumento") + s, QString(), 8, y(96), 117, 11, centro);
    rotulo(banda, QStringLiteral("lblNumeroDocumento") + s, QStringLiteral("Número do Documento"), 132, y(85), 96);
    texto(banda, QStringLiteral("txtNumeroDocumento") + s, QString(), 128, y(96), 103, 11, centro);
    rotulo(banda, QStringLiteral("lblEspecieDocumento") + s, QStringLiteral("Espécie Doc."), 234, y(85), 74);
    texto(banda, QStringLiteral("txtEspecieDocumento") + s, QString(), 230, y(96), 79, 11, centro);
    rotulo(banda, QStringLiteral("lblAceite") + s, QStringLiteral("Aceite"), 314, y(85), 64);
    texto(banda, QStringLiteral("txtAceite") + s, QString(), 310, y(96), 71, 11, centro);
    rotulo(banda, QStringLiteral("lblDataProcessamento") + s, QStringLiteral("Data do Processamento"), 386, y(85), 122);
    texto(banda, QStringLiteral("txtDataProcessamento") + s, QString(), 381, y(96), 128, 11, centro);
    rotulo(banda, QStringLiteral("lblNossoNumero") + s, QStringLiteral("Nosso Número"), 516, y(85));
    texto(banda, QStringLiteral("txtNossoNumero") + s, QString(), 510, y(96), 179, 11, direita);
    rotulo(banda, QStringLiteral("lblUsoBanco") + s, QStringLiteral("Uso do Banco"), 2, y(109), 92);
    texto(banda, QStringLiteral("txtUsoBanco") + s, QString(), 2, y(120), 91, 11, centro);
    // executar writes the CIP under the same two models, so both conditions have to change
    // together.
    if (modelo == Modelo::Geral || modelo == Modelo::B021) {
        rotulo(banda, QStringLiteral("lblCIP") + s, QStringLiteral("CIP"), 99, y(109), 28);
        texto(banda, nomeCIP(marca), QString(), 99, y(120), 25, 11, centro);
    }
    rotulo(banda, QStringLiteral("lblCarteira") + s, QStringLiteral("Carteira"), 132, y(109), 46);
    texto(banda, QStringLiteral("txtCarteira") + s, QString(), 128, y(120), 53, 11, centro);
    texto(banda, QStringLiteral("lblEspecieMoeda") + s, b104 ? QStringLiteral("Espécie Moeda") : QStringLiteral("Espécie"), 184,
          y(109), 46, b104 ? 7 : 8);
    texto(banda, QStringLiteral("txtEspecieMoeda") + s, QString(), 179, y(120), 52, 11, centro);
    rotulo(banda, QStringLiteral("lblQuantidadeMoeda") + s,
           b104 ? QStringLiteral("Quantidade Moeda ") : QStringLiteral("Quantidade"), 234, y(109), 146);
    texto(banda, QStringLiteral("txtQuantidadeMoeda") + s, QString(), 230, y(120), 153, 11, centro);
    rotulo(banda, QStringLiteral("lblValorMoeda") + s, b104 ? QStringLiteral("xValor") : QStringLiteral("Valor"), 386, y(109), 122);
    texto(banda, QStringLiteral("txtValorMoeda") + s, QString(), 381, y(120), 128, 11, centro);
    rotulo(banda, QStringLiteral("lblValorDocumento") + s, QStringLiteral("(=) Valor do Documento"), 516, y(109));
    texto(banda, QStringLiteral("txtValorDocumento") + s, QString(), 510, y(119), 179, 12, direita, true);

    rotulo(banda, QStringLiteral("lblInstrucoes") + s,
           semRegistro ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                                        "cedente.)")
                       : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do "
                                        "beneficiário.)"),
           2, y(134), 506);
    // Nine placeholder lines stand in until the fill. The box runs from 145 to 250, just above the
    // line at 252, and the text starts at its top because the number of instructions varies.
    Item& instrucoes = texto(banda, QStringLiteral("txtInstrucoes") + s,
                             QStringLiteral("Linha 1\nLinha 2\nLinha 3\nLinha 4\nLinha 5\nLinha 6\nLinha 7\nLinha 8\nLinha 9"),
                             8, y(145), 502, 9, Qt::AlignLeft | Qt::AlignTop, false, 105);
    instrucoes.wordWrap = true;
    // The name ends in the mark itself, not in the usual suffix, so the receipt's item is
    // txtChaveASBACE1 although its other items carry no digit.
    if (modelo == Modelo::B021)
        texto(banda, QStringLiteral("txtChaveASBACE") + QString::number(marca), QString(), 5, y(239), 504, 8, esquerda, true);

    rotulo(banda, QStringLiteral("lblValorDescontoAbatimento") + s,
           b104 ? QStringLiteral("(-) Desconto") : QStringLiteral("(-) Desconto/Abatimento"), 516, y(133));
    texto(banda, QStringLiteral("txtValorDescontoAbatimento") + s, QString(), 510, y(144), 179, 11, direita);
    rotulo(banda, QStringLiteral("lblOutrasDeducoes") + s,
           b104 ? QStringLiteral("(-) Outras Deduções/Abatimentos") : QStringLiteral("(-) Outras Deduções"), 516, y(159));
    texto(banda, QStringLiteral("txtValorDescontoAbatimentoB") + s, QString(), 510, y(168), 179, 11, direita);
    // The receipt uses a name of its own here; the other two bands get lblMoraMulta2 and
    // lblMoraMulta3. The suffix belongs to the second branch alone.
    rotulo(banda, marca == 1 ? QStringLiteral("lblValorMoraMulta") : QStringLiteral("lblMoraMulta") + s,
           b104 ? QStringLiteral("(+) Mora/Multa/Juros") : QStringLiteral("(+) Mora/Multa"), 516, y(181));
    texto(banda, QStringLiteral("txtValorMoraMulta") + s, QString(), 510, y(191), 179, 11, direita);
    rotulo(banda, QStringLiteral("lblOutrosAcrescimos") + s, QStringLiteral("(+) Outros Acréscimos"), 516, y(206));
    texto(banda, QStringLiteral("txtValorMoraMultaB") + s, QString(), 510, y(216), 179, 11, direita);
    rotulo(banda, QStringLiteral("lblValorCobrado") + s, QStringLiteral("(=) Valor Cobrado"), 516, y(229));
    texto(banda, QStringLiteral("txtValorCobrado") + s, QString(), 510, y(240), 179, 11, direita);

    rotulo(banda, QStringLiteral("lblSacado") + s, pagador, 1, y(258), 30);
    texto(banda, QStringLiteral("txtSacadoNome") + s, QStringLiteral("NOME DO PAGADOR"), 32, y(256), 475, 11);
    texto(banda, QStringLiteral("txtSacadoRuaNumeroComplemento") + s, QString(), 32, y(270), 475, 11);
    texto(banda, QStringLiteral("txtSacadoCEPBairroCidadeEstado") + s, QString(), 32, y(284), 475, 11);
    rotulo(banda, QStringLiteral("lblSacadoCPFCGC") + s,
           semRegistro ? QStringLiteral("CPF/CNPJ do Sacado") : QStringLiteral("CPF/CNPJ do Pagador"), 516, y(253));
    texto(banda, QStringLiteral("txtSacadoCPFCGC") + s, QString(), 528, y(264), 181, 11, Qt::AlignLeft | Qt::AlignTop, false, 25);
    rotulo(banda, QStringLiteral("lblCodigoBaixa") + s, QStringLiteral("Código de Baixa"), 516, y(282));
    texto(banda, QStringLiteral("txtCodigoBaixa") + s, QStringLiteral("CÓDIGO DE BAIXA"), 528, y(294), 181, 11);
    // The registration slip has no guarantor row, and executar leaves mark 2 out when it writes
    // these items.
    if (marca != 2) {
        rotulo(banda, QStringLiteral("lblSacadoAvalista") + s, QStringLiteral("Sacador / Avalista "), 2, y(298), 68);
        texto(banda, QStringLiteral("txtSacadoAvalistaNome") + s, QString(), 70, y(298), 306, 8, esquerda, true, 10);
        texto(banda, QStringLiteral("txtSacadoAvalistaCPFCGC") + s, QString(), 381, y(298), 121, 8, esquerda, true, 10);
    }
    rotulo(banda, QStringLiteral("lblAutenticacaoMecanica") + s,
           marca == 3 ? QStringLiteral("Autenticação mecânica - Ficha de Compensação") : QStringLiteral("Autenticação mecânica"),
           516, y(311));
    if (marca == 1) {
        rotulo(banda, QStringLiteral("lblCheque1"),
               QStringLiteral("Recebimento através do cheque núm.                             do banco"), 8, y(310), 400);
        rotulo(banda, QStringLiteral("lblCheque2"),
               QStringLiteral("Esta quitação só terá validade após o pagamento do cheque pelo"), 8, y(319), 400);
        rotulo(banda, QStringLiteral("lblCheque3"), semRegistro ? QStringLiteral("banco sacado.") : QStringLiteral("banco pagador."),
               8, y(328), 400);
    }
    // The bar code starts empty. executar puts the digits to encode into the item's text, as it
    // would for a label.
    if (marca == 3) {
        Item& barras = banda.addBarcode(report::BarcodeKind::Interleaved2of5, QRectF(0, 316, 415, 49), QString());
        barras.name = QStringLiteral("imgCodigoBarras3");
    }

    // The ruling of the boxes.
    const double direitaGrade = 712;
    // The ruling goes through y() like the fields, so it follows them on each band. On the
    // unregistered receipt the lines from 84 down move by 21 and the upright ones stretch to
    // match: the line at 510 runs from 36 to 273.
    for (double top : {36.0, 60.0, 84.0, 108.0, 132.0, 252.0, 310.0})
        linha(banda, 0, y(top), direitaGrade, y(top));
    linha(banda, 510, y(36), 510, y(252));
    for (double top : {156.0, 180.0, 204.0, 228.0})
        linha(banda, 510, y(top), direitaGrade, y(top));
    for (double x : {128.0, 230.0, 310.0, 381.0})
        linha(banda, x, y(84), x, y(108));
    for (double x : {97.0, 128.0, 179.0, 230.0, 381.0})
        linha(banda, x, y(108), x, y(132));
    linha(banda, 0, y(36), 0, y(310));
    linha(banda, direitaGrade, y(36), direitaGrade, y(310));
    linha(banda, 510, y(252), 510, y(310));

    // The service lines take the pixels from 343 to 379, below the grid. This is what the 390
    // pixel receipt of TBoleto104 has room for, against 367 on the general form.
    if (b104 && marca == 1) {
        Item& sac = texto(banda, QStringLiteral("memSAC"),
                          QStringLiteral("SAC CAIXA: 0800 726 0101 (informações, reclamações, sugestões e elogios)\n"
                                         "Para pessoas com deficiência auditiva ou de fala: 0800 726 2492\n"
                                         "Ouvidoria: 0800 725 7474 - caixa.gov.br"),
                          43, 343, 633, 9, Qt::AlignHCenter | Qt::AlignTop, false, 36);
        sac.wordWrap = true;
    }
}

// Draws the delivery slip, whose grid shares nothing with the other three bands beyond the header
// row. The value items must keep names made of the common stem plus Entrega, since executar writes
// mark 0 through the same lines as the other marks.
void bandaEntrega(Band& banda, Modelo modelo)
{
    cabecalhoBanco(banda, 0, modelo);
    texto(banda, QStringLiteral("lblComprovanteEntrega"), QStringLiteral("Comprovante de Entrega"), 226, 15, 481, 15, direita,
          false, 19);
    // One caption with its value: the first name and position belong to the caption, the second to
    // the value.
    struct Campo {
        const char* rotulo;
        const char* nomeRotulo;
        double rx, ry;
        const char* nome;
        double x, y, w;
        Qt::Alignment alinhamento;
    };
    const Campo campos[] = {
        {"Beneficiário", "lblNomeCedenteEntrega", 3, 39, "txtNomeCedenteEntrega", 3, 49, 294, esquerda},
        {"Agência/Código Beneficiário", "lblAgenciaCodigoCedenteEntrega", 304, 39, "txtAgenciaCodigoCedenteEntrega", 304, 49,
         135, esquerda},
        {"Pagador", "lblSacadoNomeEntrega", 3, 63, "txtSacadoNomeEntrega", 3, 71, 291, esquerda},
        {"Nosso Número", "lblNossoNumeroEntrega", 304, 63, "txtNossoNumeroEntrega", 304, 73, 137, esquerda},
        {"Vencimento", "lblDataVencimentoEntrega", 3, 87, "txtDataVencimentoEntrega", 3, 98, 80, esquerda},
        {"N. do Documento", "lblNumeroDocumentoEntrega", 87, 87, "txtNumeroDocumentoEntrega", 87, 98, 113, esquerda},
        {"Espécie Moeda", "lblEspecieMoedaEntrega", 206, 87, "txtEspecieMoedaEntrega", 206, 98, 63, centro},
        {"Valor do Documento", "lblValorDocumentoEntrega", 304, 87, "txtValorDocumentoEntrega", 304, 98, 134, esquerda},
        {"Local de Pagamento", "lblLocalPagamentoEntrega", 3, 137, "txtLocalPagamentoEntrega", 3, 148, 613, esquerda},
        {"Data Processamento", "lblDataProcessamentoEntrega", 619, 136, "txtDataProcessamentoEntrega", 619, 148, 90, esquerda},
    };
    for (const Campo& c : campos) {
        // The payment place gets a 600 pixel caption because identidade may replace it with a long
        // sentence that ends in the bank's name. The others fit in 130.
        rotulo(banda, QString::fromLatin1(c.nomeRotulo), QString::fromUtf8(c.rotulo), c.rx, c.ry,
               QLatin1String(c.nome) == QLatin1String("txtLocalPagamentoEntrega") ? 600 : 130);
        texto(banda, QString::fromLatin1(c.nome), QString(), c.x, c.y, c.w, 9, c.alinhamento);
    }
    const char* recebi[] = {"Recebi(emos) o bloqueto", "Data", "Assinatura", "Data", "Entregador"};
    const double xRecebi[] = {3, 145, 234, 442, 532};
    for (int i = 0; i < 5; ++i)
        rotulo(banda, QStringLiteral("lblRecebi%1").arg(i + 1), QString::fromUtf8(recebi[i]), xRecebi[i], 112, 90);
    texto(banda, QStringLiteral("lblMotivosNaoEntrega"), QStringLiteral("Motivos de não entrega(para uso da empresa entregadora)"),
          443, 39, 270, 8, centro);
    const char* motivos[] = {"(  ) Mudou-se",       "(  ) Recusado",          "(  ) Desconhecido",
                             "(  ) Ausente",        "(  ) Não Procurado",     "(  ) Endereço insuficiente",
                             "(  ) Não existe n. indicado", "(  ) Falecido", "(  ) Outros(anotar no verso)"};
    const double xMotivo[] = {445, 521, 616};
    const double yMotivo[] = {63, 78, 93};
    // The list runs down the columns, three to each: i / 3 picks the column and i % 3 the row.
    // Entry 5 has column 1 and row 2, so it stands at 521, 93.
    for (int i = 0; i < 9; ++i)
        texto(banda, QStringLiteral("lblMotivo%1").arg(i + 1), QString::fromUtf8(motivos[i]), xMotivo[i / 3], yMotivo[i % 3],
              i / 3 == 2 ? 98 : 94, 7);
    // The lines at 84 and 108 stop at 440 because the reasons for non-delivery fill the right side
    // there. The line at 60 goes all the way and separates the heading of that box from its list.
    for (double top : {36.0, 60.0, 84.0, 108.0, 133.0, 162.0})
        linha(banda, 0, top, top > 60 && top < 133 ? 440 : 712, top);
    linha(banda, 0, 36, 0, 162);
    linha(banda, 712, 36, 712, 162);
    linha(banda, 300, 36, 300, 108);
    linha(banda, 440, 36, 440, 133);
    linha(banda, 615, 133, 615, 162);
}

// Holds the replaceable clock. The static sits inside the function, so it is built on first use
// and the setter can run at any point of start-up. Empty means the system clock.
std::function<QDateTime()>& relogioDataHora()
{
    static std::function<QDateTime()> relogio;
    return relogio;
}

// Holds the replaceable printer list; empty means that Qt is asked for the installed printers.
std::function<QStringList()>& impressorasBoleto()
{
    static std::function<QStringList()> lista;
    return lista;
}

// Holds the replaceable print routine; empty means report::printReport.
std::function<void(const report::PreparedReport&, const QString&)>& impressaoBoleto()
{
    static std::function<void(const report::PreparedReport&, const QString&)> impressao;
    return impressao;
}

// The one way to the printer for Imprimir and GerarPDF, so a routine set through
// setImpressaoBoleto takes over both. The printer name is handed on as it is, including an empty
// one.
void imprimirRelatorio(const report::PreparedReport& relatorio, const QString& impressora)
{
    if (const auto& impressao = impressaoBoleto())
        impressao(relatorio, impressora);
    else
        report::printReport(relatorio, impressora);
}

}  // namespace

// The forms -----------------------------------------------------------------------

TBoletoForm::TBoletoForm(const QString& nomeClasse) : NomeClasse(nomeClasse)
{
    // Each kind matches the slot of the layout into which Preparar copies the band: title, section
    // header, section footer and summary, from top to bottom.
    QRBandComprovanteEntrega.name = QStringLiteral("QRBandComprovanteEntrega");
    QRBandComprovanteEntrega.kind = report::BandKind::Title;
    QRSubDetail1.name = QStringLiteral("QRSubDetail1");
    QRSubDetail1.kind = report::BandKind::SectionHeader;
    QRFichaRegistro.name = QStringLiteral("QRFichaRegistro");
    QRFichaRegistro.kind = report::BandKind::SectionFooter;
    bandDetalhe.name = QStringLiteral("bandDetalhe");
    bandDetalhe.kind = report::BandKind::Summary;
}

// The index is the band's mark, in the same order as sufixos. It is not checked, so the caller
// must stay within 0 to 3. The pointer refers to a member and is good for as long as the form
// lives.
report::Band* TBoletoForm::Banda(int indice)
{
    report::Band* bandas[] = {&QRBandComprovanteEntrega, &QRSubDetail1, &QRFichaRegistro, &bandDetalhe};
    return bandas[indice];
}

// Maps each lower-case name to a band number and a position. Positions are stored, not pointers,
// because a vector that grows may move its items. The item count is remembered so that Item can
// tell when the index is out of date.
void TBoletoForm::IndexaItens()
{
    indiceItens_.clear();
    itensIndexados_ = 0;
    for (int b = 0; b < 4; ++b) {
        const std::vector<report::Item>& itens = Banda(b)->items;
        for (qsizetype i = 0; i < qsizetype(itens.size()); ++i)
        {
            const QString chave = itens[size_t(i)].name.toLower();
            // With a repeated name the first one wins, in band order, which is the order in which
            // the search at the end of Item goes through the bands.
            if (!indiceItens_.contains(chave))
                indiceItens_.insert(chave, PosicaoItem{b, i});
        }
        itensIndexados_ += qsizetype(itens.size());
    }
}

// Finds an item by name, ignoring case, and throws if there is none, so a misspelt name stops the
// fill and does not leave a blank box. A changed item count rebuilds the index first.
report::Item& TBoletoForm::Item(const QString& nome)
{
    const qsizetype itens = qsizetype(QRBandComprovanteEntrega.items.size() + QRSubDetail1.items.size() +
                                      QRFichaRegistro.items.size() + bandDetalhe.items.size());
    if (itens != itensIndexados_)
        IndexaItens();
    // The count alone does not reveal an item renamed or moved within its band. The entry found is
    // therefore checked against the item's present name, and on a mismatch the index is rebuilt
    // and tried once more.
    for (int tentativa = 0; tentativa < 2; ++tentativa) {
        const auto posicao = indiceItens_.constFind(nome.toLower());
        if (posicao == indiceItens_.constEnd())
            break;
        std::vector<report::Item>& banda = Banda(posicao->banda)->items;
        // The bound is tested before the name, because an old position may lie past the end of a
        // band that has become shorter while another grew.
        if (posicao->item < qsizetype(banda.size()) &&
            banda[size_t(posicao->item)].name.compare(nome, Qt::CaseInsensitive) == 0)
            return banda[size_t(posicao->item)];
        IndexaItens();
    }
    // A name the index does not know, or one renamed since: the bands as they stand.
    for (int b = 0; b < 4; ++b)
        if (report::Item* item = Banda(b)->findItem(nome))
            return *item;
    throw std::logic_error("boleto: the form " + NomeClasse.toStdString() + " has no item named " + nome.toStdString());
}

// Answers without throwing, for names that may be absent. It walks the bands and leaves the index
// alone, which lets it be const.
bool TBoletoForm::TemItem(const QString& nome) const
{
    for (const report::Band* banda : {&QRBandComprovanteEntrega, &QRSubDetail1, &QRFichaRegistro, &bandDetalhe})
        for (const report::Item& item : banda->items)
            if (item.name.compare(nome, Qt::CaseInsensitive) == 0)
                return true;
    return false;
}

// The layout takes copies of the bands and exists only during the call. The form stays as it was,
// can be prepared again, and may be destroyed while the prepared report is still in use, as
// Visualizar and Imprimir do.
report::PreparedReport TBoletoForm::Preparar()
{
    report::ReportLayout layout;
    layout.name = NomeClasse;
    layout.title = Titulo;
    layout.unit = report::Unit::Pixel96;
    layout.page.size = QPageSize::A4;
    layout.page.margins = QMarginsF(10, 5, 10, 0);
    layout.titleBand = QRBandComprovanteEntrega;
    report::Section& secao = layout.addSection(nullptr, QStringLiteral("boleto"));
    secao.header = QRSubDetail1;
    secao.footer = QRFichaRegistro;
    layout.summary = bandDetalhe;
    return report::prepareReport(layout);
}

namespace {

// Sets the heights and draws the bands in mark order. With all four visible the general form adds
// up to 187 + 367 + 339 + 378 = 1271 pixels, more than the roughly 1123 of an A4 sheet at 96 dpi,
// so the two optional bands affect whether it fits on one page.
void montarForm(TBoletoForm& form, Modelo modelo, double alturaRecibo, double alturaCompensacao)
{
    form.QRBandComprovanteEntrega.height = 187;
    form.QRSubDetail1.height = alturaRecibo;
    form.QRFichaRegistro.height = 339;
    form.bandDetalhe.height = alturaCompensacao;
    bandaEntrega(form.QRBandComprovanteEntrega, modelo);
    gradeBanda(form.QRSubDetail1, 1, modelo);
    gradeBanda(form.QRFichaRegistro, 2, modelo);
    gradeBanda(form.bandDetalhe, 3, modelo);
}

}  // namespace

TBoleto::TBoleto() : TBoletoForm(QStringLiteral("TBoleto")) { montarForm(*this, Modelo::Geral, 367, 378); }
TBoleto104::TBoleto104() : TBoletoForm(QStringLiteral("TBoleto104")) { montarForm(*this, Modelo::B104, 390, 380); }
TBoleto021::TBoleto021() : TBoletoForm(QStringLiteral("TBoleto021")) { montarForm(*this, Modelo::B021, 367, 378); }
// The receipt's 388 pixels are the general form's 367 plus the 21 by which gradeBanda lowers its
// grid. The two numbers have to change together.
TBoletoSemRegistro::TBoletoSemRegistro() : TBoletoForm(QStringLiteral("TBoletoSemRegistro"))
{
    montarForm(*this, Modelo::SemRegistro, 388, 378);
}

// Chooses by bank code. The unregistered form needs both 399 and CobrancaRegistrada equal to 0; a
// registered title of 399 gets the general form, like any code other than 104 and 021.
// PreencherFormulario recognises the class returned here, so a new form class needs a branch in
// both.
std::unique_ptr<TBoletoForm> CriarFormularioBoleto(const TgbTitulo& ATitulo)
{
    const QString banco = ATitulo.Cedente.ContaBancaria.Banco.Codigo();
    if (banco == QLatin1String("399") && ATitulo.CobrancaRegistrada == 0)
        return std::make_unique<TBoletoSemRegistro>();
    if (banco == QLatin1String("104"))
        return std::make_unique<TBoleto104>();
    if (banco == QLatin1String("021"))
        return std::make_unique<TBoleto021>();
    return std::make_unique<TBoleto>();
}

// This clock stamps the file name in GerarPDF and nothing else. The processing date printed on the
// slip comes from DataAtualBoleto. For all three setters, an empty function brings the default
// back.
void setRelogioDataHoraBoleto(std::function<QDateTime()> relogio) { relogioDataHora() = std::move(relogio); }
void setImpressorasBoleto(std::function<QStringList()> impressoras) { impressorasBoleto() = std::move(impressoras); }
void setImpressaoBoleto(std::function<void(const report::PreparedReport&, const QString&)> impressao)
{
    impressaoBoleto() = std::move(impressao);
}

// The fill -----------------------------------------------------------------------

namespace {

// 30/12/1899 is day zero of the TDateTime count, so a date stored as 0 arrives as that day. It is
// treated as no date, like an invalid one, and textoData prints nothing for either.
bool dataVazia(const QDateTime& d) { return !d.isValid() || d.date() == QDate(1899, 12, 30); }
QString textoData(const QDateTime& d) { return dataVazia(d) ? QString() : d.toString(QStringLiteral("dd/MM/yyyy")); }
QString textoValor(Currency v) { return db::FormatFloat(QStringLiteral("#,##0.00"), v.ToDouble()); }
QString textoReais(Currency v) { return db::FormatFloat(QStringLiteral("R$ #,##0.00"), v.ToDouble()); }
// Zero and negative amounts leave the box blank, where textoValor would print a figure.
QString valorPositivo(Currency v) { return v > Currency() ? textoValor(v) : QString(); }
QString mascaraCNPJ(const QString& n) { return AplicarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), n); }

// One fill of one form. It keeps references, so title and form must outlive it; the callers below
// build it as a temporary and run it at once. modelo has to be the model the form was drawn with,
// since it decides which item names are used and an unknown name throws.
struct Preenchimento {
    TgbTitulo& t;
    TBoletoForm& f;
    Modelo modelo;

    QString banco() const { return t.Cedente.ContaBancaria.Banco.Codigo(); }
    QString correspondente() const { return t.Cedente.ContaBancaria.BancoCorrespondente; }
    void texto(const QString& nome, const QString& conteudo) { f.Item(nome).text = conteudo; }
    // Takes pixels, like the drawing helpers, and stores points: 10 pixels become 7.5.
    void tamanho(const QString& nome, double alturaFonte) { f.Item(nome).font.size = alturaFonte * pontosPorPixel; }
    void esconder(const QString& nome)
    {
        report::Item& item = f.Item(nome);
        item.text.clear();
        item.visible = false;
    }
    // Reads the visibility that executar sets just before its loop. The payer's receipt and the
    // compensation slip have no switch and count as present.
    bool bandaLigada(int marca) const
    {
        return marca == 0 ? f.QRBandComprovanteEntrega.visible : marca == 2 ? f.QRFichaRegistro.visible : true;
    }
    // The logo item to show, or an empty string for none. On the general form's delivery band 033
    // is left without its logo, so identidade prints the bank's name there. 707 and 224 have no
    // delivery logo in the table and give an empty name as well.
    QString nomeLogo(int marca) const
    {
        const Logos logos = logosDo(modelo);
        if (modelo == Modelo::Geral && marca == 0 && banco() == QLatin1String("033"))
            return {};
        for (std::size_t i = 0; i < logos.quantos; ++i)
            if (banco() == QLatin1String(logos.inicio[i].codigo))
                return QString::fromLatin1(logos.inicio[i].nomes[marca]);
        return {};
    }

    // The bank's logo or name and its code box; the name text as it is left.
    QString identidade(int marca)
    {
        // Sets up the bank's part of one band. The order matters: the logo decides whether the
        // name is printed, and the name as it then stands is used again in the payment place
        // caption.
        const QString s = sufixos[marca];
        const QString b = banco();
        const Logos logos = logosDo(modelo);
        // The layout leaves every logo visible, so all are hidden before one is shown. Bands
        // without a logo for some bank have an empty name in the table, which must be skipped
        // because Item would throw on it.
        for (std::size_t i = 0; i < logos.quantos; ++i)
            if (*logos.inicio[i].nomes[marca])
                f.Item(QString::fromLatin1(logos.inicio[i].nomes[marca])).visible = false;
        const QString logo = nomeLogo(marca);
        if (!logo.isEmpty())
            f.Item(logo).visible = true;
        QString nomeBanco;
        if (modelo != Modelo::B021) {
            const QString item = QStringLiteral("txtNomeBanco") + s;
            nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
            // Normally a logo replaces the name. 399, 356 and every bank on the unregistered form
            // keep the name text as well, behind the logo.
            const bool mantem = modelo == Modelo::SemRegistro || b == QLatin1String("399") || b == QLatin1String("356");
            if (!logo.isEmpty() && !mantem)
                nomeBanco.clear();
            // These two banks have no delivery logo, so the test above would leave their name
            // standing. It is cleared here, and the delivery band identifies them by the code box.
            if (modelo == Modelo::Geral && marca == 0 && (b == QLatin1String("707") || b == QLatin1String("224")))
                nomeBanco.clear();
            texto(item, nomeBanco);
            // Font height of the name in pixels, replacing the one from the layout. It is 10
            // unless a case applies: 15 for 104 on its own form outside the delivery band, 15 for
            // 033 and, below the delivery band, for 246 and 212 on the general form, and 8 for
            // 004.
            double altura = 10;
            if (modelo == Modelo::B104)
                altura = b == QLatin1String("104") && marca != 0 ? 15 : 10;
            else if (b == QLatin1String("033") ||
                     (modelo == Modelo::Geral && marca != 0 && (b == QLatin1String("246") || b == QLatin1String("212"))))
                altura = 15;
            else if (b == QLatin1String("004"))
                altura = 8;
            tamanho(item, altura);
            if (modelo == Modelo::SemRegistro && b == QLatin1String("748")) {
                f.Item(item).font.bold = true;
                f.Item(item).font.family = QStringLiteral("Arial");
            }
        }

        // Code box.
        const QString cor = correspondente();
        // The usual text is the bank's code and check digit. The general and unregistered forms
        // override it for some codes: 237 with correspondent 229 shows 237-2, with correspondent
        // 707 it shows 237-4, and with any other it keeps its own digit.
        QString codigo = b + QLatin1Char('-') + t.Cedente.ContaBancaria.Banco.Digito();
        if (modelo == Modelo::Geral || modelo == Modelo::SemRegistro) {
            if (b == QLatin1String("237") && cor == QLatin1String("229"))
                codigo = QStringLiteral("237-2");
            else if (b == QLatin1String("237") && cor == QLatin1String("707"))
                codigo = QStringLiteral("237-4");
            else if (b == QLatin1String("748"))
                codigo = QStringLiteral("748-X");
            else if (b == QLatin1String("329"))
                codigo = QStringLiteral("329-8");
        }
        texto(QStringLiteral("txtCodigoBanco") + s, codigo);

        // Payment place and its caption.
        const QString legenda = QStringLiteral("lblLocalPagamento") + s;
        // The 104 form has one fixed caption and the 021 form keeps the one it was drawn with. The
        // others choose by bank, and a bank without a case of its own gets the sentence that ends
        // in nomeBanco as left above.
        if (modelo == Modelo::B104) {
            texto(legenda, QStringLiteral("Local de Pagamento"));
        } else if (modelo != Modelo::B021) {
            if (b == QLatin1String("341"))
                texto(legenda, QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"));
            else if (b == QLatin1String("399"))
                texto(legenda, QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)"));
            else if (b == QLatin1String("409"))
                texto(legenda, QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco."));
            else if (b == QLatin1String("001") || b == QLatin1String("329") ||
                     (b == QLatin1String("237") && (cor == QLatin1String("229") || cor == QLatin1String("707"))))
                texto(legenda, QStringLiteral("Local de Pagamento"));
            else
                texto(legenda, QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeBanco +
                                   QLatin1Char(')'));
        }
        const QString local = QStringLiteral("txtLocalPagamento") + s;
        // The payment place is printed in capitals, except for 409 on the general and unregistered
        // forms, where the title's own spelling is kept.
        texto(local, b == QLatin1String("409") && modelo != Modelo::B104 && modelo != Modelo::B021 ? t.LocalPagamento
                                                                                                   : t.LocalPagamento.toUpper());
        // The delivery band and the 104 form keep the size from the layout. Elsewhere the 11
        // pixels of the layout shrink to 8, or to 7 for 001 outside the 021 form.
        if (marca != 0 && modelo != Modelo::B104)
            tamanho(local, modelo == Modelo::B021 || b != QLatin1String("001") ? 8 : 7);
        return nomeBanco;
    }

    // Arranges the beneficiary's box for one of two cases, with or without an address line,
    // setting text, visibility and position in both so that the outcome does not depend on an
    // earlier fill. Call it for marks 1 to 3 on a form that has the address item.
    void enderecoCedente(int marca, bool semEndereco)
    {
        const QString s = sufixos[marca];
        struct Pos { double nomeTop, endTop, nomeLeft, legendaTop; };
        // Indexed by the mark; entry 0 is blank because the delivery band has no address. These
        // are final positions with each band's offset included. On the receipt with an address the
        // name stands at 48, 61 beside its caption; without one it moves to 8, 71 below the
        // caption at 61.
        const Pos com[] = {{}, {61, 74, 48, 63}, {59, 72, 48, 61}, {63, 76, 48, 65}};
        const Pos sem[] = {{}, {71, 74, 8, 61}, {68, 72, 8, 59}, {72, 76, 8, 61}};
        const bool tem = !semEndereco && !t.Cedente.EnderecoCedente.isEmpty();
        const Pos p = tem ? com[marca] : sem[marca];
        report::Item& endereco = f.Item(QStringLiteral("txtEnderecoCedente") + s);
        endereco.text = tem ? t.Cedente.EnderecoCedente : QString();
        endereco.visible = tem;
        endereco.rect.moveTop(p.endTop);
        report::Item& nome = f.Item(QStringLiteral("txtNomeCedente") + s);
        nome.rect.moveTopLeft(QPointF(p.nomeLeft, p.nomeTop));
        report::Item& legenda = f.Item(QStringLiteral("lblNomeCedente") + s);
        legenda.rect.moveTop(p.legendaTop);
        // With the name at the left edge the caption would sit under it: the caption
        // row is the line above, as the positions say.
    }

    // Builds the instruction lines, one string for each printed line. The title's own instructions
    // come last, except for 329 on the general form, where they come first. An amount of zero adds
    // no line, and neither does an empty protest date.
    QStringList instrucoes()
    {
        QStringList linhas;
        const bool regra329 = modelo == Modelo::Geral && banco() == QLatin1String("329");
        if (regra329)
            linhas << t.Instrucoes;
        if (t.GeraObsevacaoPadraoVariaveis == 1) {
            if (!dataVazia(t.DataProtesto))
                linhas << QStringLiteral("Protestar em ") + textoData(t.DataProtesto);
            // A rebate without a date of its own is offered until the due date. A discount without
            // a date, handled next, is printed without any limit.
            if (t.ValorAbatimento != Currency())
                linhas << QStringLiteral("Conceder abatimento de ") + textoReais(t.ValorAbatimento) +
                              QStringLiteral(" para pagamento até ") +
                              textoData(dataVazia(t.DataAbatimento) ? t.DataVencimento : t.DataAbatimento);
            if (t.ValorDesconto != Currency()) {
                if (!dataVazia(t.DataDesconto))
                    linhas << QStringLiteral("Conceder desconto de ") + textoReais(t.ValorDesconto) +
                                  QStringLiteral(" para pagamento até ") + textoData(t.DataDesconto);
                else
                    linhas << QStringLiteral("Conceder desconto de ") + textoReais(t.ValorDesconto);
            }
            if (t.ValorMoraJuros != Currency()) {
                if (!dataVazia(t.DataMoraJuros))
                    linhas << QStringLiteral("Cobrar juros de ") + textoReais(t.ValorMoraJuros) +
                                  QStringLiteral(" por dia de atraso para pagamento a partir de ") +
                                  textoData(t.DataMoraJuros);
                else
                    linhas << QStringLiteral("Cobrar juros de ") + textoReais(t.ValorMoraJuros) +
                                  QStringLiteral(" por dia de atraso");
            }
        }
        if (!regra329)
            linhas << t.Instrucoes;
        // With correspondent 320 the beneficiary's name, CNPJ and address close the list. The
        // general and 104 forms put the notice of assignment before them, the unregistered form
        // leaves it out, and the 021 form adds none of the three lines.
        if (correspondente() == QLatin1String("320") && modelo != Modelo::B021) {
            const TgbEndereco& e = t.Cedente.Endereco;
            if (modelo != Modelo::SemRegistro)
                linhas << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + t.Cedente.RazaoSocial;
            linhas << t.Cedente.RazaoSocial + QStringLiteral(" CNPJ: ") + t.Cedente.NumeroCPFCGC;
            linhas << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP() + QLatin1Char(' ') + e.Bairro +
                          QLatin1Char(' ') + e.Cidade + QLatin1Char(' ') + e.Estado();
        }
        return linhas;
    }

    // Works out the values common to all bands first and then writes them band by band. The checks
    // on the number come before anything is written, so a title refused there leaves the form
    // untouched.
    void executar()
    {
        const QString b = banco();
        const bool semRegistro = modelo == Modelo::SemRegistro;
        const bool regrasBanco = modelo == Modelo::Geral || semRegistro;

        // Agency and code, nosso número.
        QString agenciaCodigo = (b == QLatin1String("399") && regrasBanco)
                                    ? t.Cedente.CodigoCedente
                                    : t.Cedente.ContaBancaria.CodigoAgencia + QLatin1Char('/') + t.Cedente.CodigoCedente;
        // Three outcomes: text such as 12A throws EConvertError, an empty text or one worth zero
        // such as 000 throws EgbCobranca, and the rest goes on. The empty test stands first in the
        // second condition so that numero is not dereferenced without a value.
        const auto numero = db::StrToFloat(t.NossoNumero);
        if (!t.NossoNumero.isEmpty() && !numero)
            throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(t.NossoNumero));
        if (t.NossoNumero.isEmpty() || *numero == 0)
            throw EgbCobranca(QStringLiteral("Nosso Número em branco ou Inválido (") + t.NossoNumero + QStringLiteral(")!"));
        // The check digit is added after a hyphen when the account asks for it, so 123 with digit
        // 4 prints as 123-4. The unregistered form prints the bare number whatever the setting.
        QString nossoNumero = t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1 && !semRegistro
                                  ? t.NossoNumero + QLatin1Char('-') + t.CalcularDigitoNossoNumero()
                                  : t.NossoNumero;
        QString carteira = t.Carteira, especie, usoBanco;
        // Runs on the texts prepared above. especie and usoBanco get no value elsewhere in this
        // method, so they have to be read after this call, as do the final forms of the other
        // three.
        FormatarBoletoTitulo(t, agenciaCodigo, nossoNumero, carteira, especie, usoBanco);

        const QStringList linhas = instrucoes();
        const QString nomeBanco = t.Cedente.ContaBancaria.Banco.Nome();
        f.Titulo = semRegistro ? QStringLiteral("Cobrança - ") + t.NumeroDocumento + QStringLiteral(" - ") + nomeBanco +
                                     QStringLiteral(" - Sacado: ") + t.Sacado.Nome
                               : QStringLiteral(" Cobrança - ") + t.NumeroDocumento + QStringLiteral("  ") + nomeBanco +
                                     QStringLiteral(" - Sacado: ") + t.Sacado.Nome;
        // Must come before the loop, which asks bandaLigada whether to fill these two bands.
        f.QRBandComprovanteEntrega.visible = t.ImprimeComprovanteEntrega == aSim;
        f.QRFichaRegistro.visible = t.ImprimeFichaRegistro == tSim;

        // The digit line and the bars are taken from one object, so the two always describe the
        // same payment.
        const auto codigoBarra = t.CodigoBarra();
        const QString linhaDigitavel = codigoBarra->LinhaDigitavel();
        const QString hoje = QDate(DataAtualBoleto()).toString(QStringLiteral("dd/MM/yyyy"));
        const QString cor = correspondente();
        // False for one case only, 341 with CobrancaRegistrada equal to 0. It is true for an
        // unregistered title of any other bank, so it must not be read as a general test of
        // registration.
        const bool registrada341 = !(b == QLatin1String("341") && t.CobrancaRegistrada == 0);
        const bool semRegistro399 = b == QLatin1String("399") && t.CobrancaRegistrada == 0;

        // A hidden band is skipped whole and its items keep their old contents. Nothing should be
        // read back from marks 0 and 2 without checking visibility; GerarPDF reads the
        // instructions from the receipt, which is always filled.
        for (int marca = 0; marca < 4; ++marca) {
            if (!bandaLigada(marca))
                continue;
            const QString s = sufixos[marca];
            identidade(marca);

            // The beneficiary's name.
            QString nome = t.Cedente.Nome.toUpper();
            // On the 021 form every band but the registration slip prints the plain name, with no
            // addition.
            const bool simples021 = modelo == Modelo::B021 && marca != 2;
            // One addition at most is made, and correspondent 707 goes before the CNPJ. Without
            // 707, the CNPJ follows the name below the delivery band if it is known: on every such
            // band of the unregistered form, and on the other forms for correspondent 637.
            if (!simples021 && modelo != Modelo::B021 && cor == QLatin1String("707"))
                nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
            else if (modelo == Modelo::B021 && marca == 2 && cor == QLatin1String("707"))
                nome += QStringLiteral(" / BANCO DAYCOVAL S.A");
            else if (marca != 0 && !simples021 && !t.Cedente.NumeroCPFCGC.isEmpty()) {
                if (semRegistro)
                    nome += QStringLiteral(" CNPJ: ") + t.Cedente.NumeroCPFCGC;
                else if (cor == QLatin1String("637"))
                    nome += QStringLiteral("      CNPJ: ") + t.Cedente.NumeroCPFCGC;
            }
            texto(QStringLiteral("txtNomeCedente") + s, nome);
            texto(QStringLiteral("txtDataVencimento") + s, textoData(t.DataVencimento));
            texto(QStringLiteral("txtAgenciaCodigoCedente") + s, agenciaCodigo);
            texto(QStringLiteral("txtNumeroDocumento") + s, t.NumeroDocumento);
            // An unregistered title of 399 on its own form shows the processing date on the
            // delivery band and leaves it blank on the other three.
            texto(QStringLiteral("txtDataProcessamento") + s, semRegistro && semRegistro399 && marca != 0 ? QString() : hoje);
            texto(QStringLiteral("txtNossoNumero") + s, nossoNumero);
            texto(QStringLiteral("txtEspecieMoeda") + s, regrasBanco && b == QLatin1String("399") ? QStringLiteral("REAL")
                                                                                                 : QStringLiteral("R$"));
            texto(QStringLiteral("txtValorDocumento") + s, textoValor(t.ValorDocumento));
            texto(QStringLiteral("txtSacadoNome") + s, t.Sacado.Nome.toUpper());
            // The delivery band ends here. It has none of the items written below, and asking for
            // one would throw.
            if (marca == 0)
                continue;

            // The last argument makes the compensation slip of the 021 form use the arrangement
            // without address even when the title has one.
            if (!semRegistro)
                enderecoCedente(marca, modelo == Modelo::B021 && marca == 3);
            // The type of registration chooses prefix and mask. For any other type the number is
            // printed as stored, without either.
            QString inscricao = t.Sacado.NumeroCPFCGC;
            if (t.Sacado.TipoInscricao == tiPessoaFisica)
                inscricao = QStringLiteral("CPF: ") + AplicarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), inscricao);
            else if (t.Sacado.TipoInscricao == tiPessoaJuridica)
                inscricao = QStringLiteral("CNPJ: ") + mascaraCNPJ(inscricao);
            texto(QStringLiteral("txtSacadoCPFCGC") + s, inscricao);
            // With responsibility set to S the instructions are attributed to the guarantor. The
            // caption written here replaces the one from the layout on every model, the
            // unregistered form's wording included.
            const bool avalista = t.Cedente.ContaBancaria.BoletoResponsabilidade == QLatin1String("S");
            if (modelo == Modelo::B104)
                texto(QStringLiteral("lblInstrucoes") + s,
                      !avalista ? QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)")
                      : marca == 2 ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                   : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"));
            else
                texto(QStringLiteral("lblInstrucoes") + s,
                      avalista ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                                "responsabilidade do Sacador/Avalista.)")
                               : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                                "responsabilidade do beneficiário.)"));
            texto(QStringLiteral("txtDataDocumento") + s, textoData(t.DataDocumento));
            if (modelo == Modelo::Geral || modelo == Modelo::B021)
                texto(nomeCIP(marca), t.Cedente.ContaBancaria.CIP);
            // On the unregistered form a title of 399 leaves document kind and acceptance blank. A
            // registered title of 399 uses the general form and prints PD as its kind, whatever
            // FormatarBoletoTitulo supplied.
            const bool vazios399 = semRegistro && semRegistro399;
            texto(QStringLiteral("txtEspecieDocumento") + s,
                  vazios399 ? QString() : regrasBanco && b == QLatin1String("399") ? QStringLiteral("PD") : especie);
            texto(QStringLiteral("txtAceite") + s, vazios399 ? QString() : t.AceiteDocumento == adSim ? QStringLiteral("S")
                                                                                                     : QStringLiteral("N"));
            texto(QStringLiteral("txtUsoBanco") + s, usoBanco);
            // Works on a copy, so the change is confined to the printed box. The code compared is
            // the one that came out of FormatarBoletoTitulo, not the title's raw Carteira.
            QString textoCarteira = carteira;
            if (regrasBanco && b == QLatin1String("033") && carteira == QLatin1String("101"))
                textoCarteira = QStringLiteral("RCR");
            if (modelo == Modelo::Geral && !registrada341)
                textoCarteira.clear();
            texto(QStringLiteral("txtCarteira") + s, textoCarteira);
            texto(QStringLiteral("txtQuantidadeMoeda") + s, QString());
            texto(QStringLiteral("txtValorMoeda") + s, QString());
            texto(QStringLiteral("txtInstrucoes") + s, linhas.join(QLatin1Char('\n')));
            // On the general form an unregistered title of 341 prints no amounts besides the
            // document's value. The other three models print the positive ones in every case.
            const bool valores = modelo != Modelo::Geral || registrada341;
            texto(QStringLiteral("txtValorDescontoAbatimento") + s, valores ? valorPositivo(t.DescontoAbatimento) : QString());
            texto(QStringLiteral("txtValorCobrado") + s, valores ? valorPositivo(t.ValorCobrado) : QString());
            texto(QStringLiteral("txtValorMoraMultaB") + s, valores ? valorPositivo(t.ValorOutrosCreditos) : QString());
            texto(QStringLiteral("txtValorDescontoAbatimentoB") + s, QString());
            texto(QStringLiteral("txtValorMoraMulta") + s, QString());
            // Two captions go blank with their amounts. Nothing in the fill writes them back, so a
            // form filled for such a title keeps them empty if it is filled again;
            // BoletoPreenchido starts from a new form each time.
            if (!valores) {
                texto(QStringLiteral("lblOutrasDeducoes") + s, QString());
                texto(QStringLiteral("lblOutrosAcrescimos") + s, QString());
            }
            const TgbEndereco& e = t.Sacado.Endereco;
            texto(QStringLiteral("txtSacadoRuaNumeroComplemento") + s,
                  (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper());
            texto(QStringLiteral("txtSacadoCEPBairroCidadeEstado") + s,
                  (AplicarMascara(QStringLiteral("00000-000;0; "), e.CEP()) + QStringLiteral("    ") + e.Bairro +
                   QStringLiteral("    ") + e.Cidade + QStringLiteral("    ") + e.Estado())
                      .toUpper());
            // The write-off code repeats the bank's number in its printed form, check digit
            // included, and stays blank for an unregistered title of 399.
            texto(QStringLiteral("txtCodigoBaixa") + s,
                  regrasBanco && semRegistro399 ? QString() : nossoNumero);
            // Same test as in gradeBanda, which draws no guarantor row on the registration slip.
            // Without a guarantor the caption is cleared as well as the values, and a later fill
            // does not restore it.
            if (marca != 2) {
                if (!t.SacadoAvalista.Nome.isEmpty()) {
                    texto(QStringLiteral("txtSacadoAvalistaNome") + s, t.SacadoAvalista.Nome.toUpper());
                    texto(QStringLiteral("txtSacadoAvalistaCPFCGC") + s,
                          QStringLiteral("CNPJ: ") + mascaraCNPJ(t.SacadoAvalista.NumeroCPFCGC));
                } else {
                    texto(QStringLiteral("txtSacadoAvalistaNome") + s, QString());
                    texto(QStringLiteral("txtSacadoAvalistaCPFCGC") + s, QString());
                    texto(QStringLiteral("lblSacadoAvalista") + s, QString());
                }
            }
            if (modelo == Modelo::B021)
                texto(QStringLiteral("txtChaveASBACE") + QString::number(marca),
                      QStringLiteral("CHAVE ASBACE: ") + t.ChaveASBACE);
            if (semRegistro)
                texto(QStringLiteral("txtParcela") + s, t.Parcela);
            if (marca == 1) {
                if (semRegistro) {
                    // The street goes to the first of the two extra rows and Complemento to the
                    // second. Number, district and city have no item of their own here.
                    texto(QStringLiteral("txtCedenteRuaNumeroComplementoBairro"), t.Cedente.Endereco.Rua);
                    texto(QStringLiteral("txtCedenteCEPEstado"), t.Cedente.Endereco.Complemento);
                } else if (modelo != Modelo::B104) {
                    // The setting swaps what stands at the top right of the receipt. With 1 the
                    // digit line appears with a small caption above it; with anything else the
                    // large caption takes the place alone. Both states are written in full, so
                    // neither depends on what was there before.
                    const bool naLinha = t.Cedente.LinhaDigitavelRecibPagador == QLatin1String("1");
                    report::Item& recibo = f.Item(QStringLiteral("txtLinhaDigitavel"));
                    recibo.text = naLinha ? linhaDigitavel : QString();
                    recibo.visible = naLinha;
                    f.Item(QStringLiteral("lblReciboSacado")).visible = !naLinha;
                    report::Item& reciboPagador = f.Item(QStringLiteral("lblReciboPagador"));
                    reciboPagador.visible = naLinha;
                    reciboPagador.text = naLinha ? QStringLiteral("Recibo Pagador") : QString();
                }
            }
            if (marca == 3) {
                texto(QStringLiteral("txtLinhaDigitavel3"), linhaDigitavel);
                texto(QStringLiteral("imgCodigoBarras3"), codigoBarra->Codigo);
            }
        }
        // This item sits on the receipt, which is present on every form, so it can be filled
        // outside the loop. The loop leaves it out because its branch for the receipt's digit line
        // excludes this model.
        if (modelo == Modelo::B104)
            texto(QStringLiteral("txtLinhaDigitavel4"), linhaDigitavel);
    }
};

}  // namespace

// These four methods pair each form class with the model its constructor used for drawing. A wrong
// pair would throw at the first item that the drawn form lacks.
void TgbTitulo::PreencherBoleto(TBoleto& ABoleto) { Preenchimento{*this, ABoleto, Modelo::Geral}.executar(); }
void TgbTitulo::PreencherBoleto104(TBoleto104& ABoleto) { Preenchimento{*this, ABoleto, Modelo::B104}.executar(); }
void TgbTitulo::PreencherBoleto021(TBoleto021& ABoleto) { Preenchimento{*this, ABoleto, Modelo::B021}.executar(); }
void TgbTitulo::PreencherBoletoSemRegistro(TBoletoSemRegistro& ABoleto)
{
    Preenchimento{*this, ABoleto, Modelo::SemRegistro}.executar();
}

// Finds the form's real class and calls the matching fill. The four classes each derive straight
// from TBoletoForm, so the order of the tests does not matter. The last cast is to a reference and
// throws std::bad_cast if a form of yet another class is passed.
void TgbTitulo::PreencherFormulario(TBoletoForm& ABoleto)
{
    if (auto* f = dynamic_cast<TBoletoSemRegistro*>(&ABoleto))
        PreencherBoletoSemRegistro(*f);
    else if (auto* f104 = dynamic_cast<TBoleto104*>(&ABoleto))
        PreencherBoleto104(*f104);
    else if (auto* f021 = dynamic_cast<TBoleto021*>(&ABoleto))
        PreencherBoleto021(*f021);
    else
        PreencherBoleto(dynamic_cast<TBoleto&>(ABoleto));
}

// The outputs ----------------------------------------------------------------------

std::unique_ptr<TBoletoForm> TgbTitulo::BoletoPreenchido()
{
    // Each call gives a new form that the caller owns. If the fill throws, the form is destroyed
    // on the way out and the caller does not receive a partly filled one.
    auto form = CriarFormularioBoleto(*this);
    PreencherFormulario(*form);
    return form;
}

void TgbTitulo::Visualizar()
{
    // The temporary form is gone at the end of this statement; from then on the prepared report is
    // all that the preview needs.
    const report::PreparedReport relatorio = BoletoPreenchido()->Preparar();
    report::PreviewWindow::execute(relatorio);
}

void TgbTitulo::Imprimir()
{
    // No printer is named; the empty string travels unchanged to the print routine.
    imprimirRelatorio(BoletoPreenchido()->Preparar(), QString());
}

QString TgbTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    // The name part is a file name whatever the document number holds.
    const auto& relogio = relogioDataHora();
    const QDateTime agora = relogio ? relogio() : QDateTime::currentDateTime();
    // Keeps the digits of date and time, so 05/03/2024 14:07:09 becomes 05032024140709. The stamp
    // tells files apart to the second.
    const QString digitos = SomenteNumeros(agora.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss")));
    const QString nome = NomeArquivoValido(QStringLiteral("Tit") + NossoNumero + NumeroDocumento + digitos) +
                         QStringLiteral(".pdf");
    const QString caminho = QDir(PastaArquivosPrivados()).filePath(nome);

    // The fill comes before the caller's list is cleared, so a title that is refused leaves that
    // list as it was.
    auto form = BoletoPreenchido();
    MensagemInstrucao.clear();
    const QString instrucoes = form->Item(QStringLiteral("txtInstrucoes")).text;
    // The test matters because splitting an empty string gives a list with one empty entry, and
    // the caller would then see an instruction where there is none.
    if (!instrucoes.isEmpty())
        MensagemInstrucao = instrucoes.split(QLatin1Char('\n'));

    // The PDF printer matters only when the boleto is also printed ("I"): a run that
    // writes many files asks the print system for its printers not once per file.
    const QChar operacao = Operacao.isEmpty() ? QChar() : Operacao.at(0);
    // Stays empty unless a printer with PDF in its name is looked for and found. Origin A skips
    // the search, so its printing goes out without a printer name.
    QString impressora;
    if (operacao == u'I' && OrigemGeracao != QLatin1String("A")) {
        const auto& lista = impressorasBoleto();
        for (const QString& candidata : lista ? lista() : QPrinterInfo::availablePrinterNames())
            if (candidata.toUpper().contains(QLatin1String("PDF"))) {
                // The first match in the order of the list is taken.
                impressora = candidata;
                break;
            }
    }
    // Prepared once and used for the file, the printout and the preview, so all three show the
    // same pages.
    const report::PreparedReport relatorio = form->Preparar();
    // A working copy in the private folder: the caller stores or merges it at once,
    // and the folder goes with the process.
    report::exportPdf(relatorio, caminho, report::PdfFile::Scratch);
    // Narrows access to the owner once the file exists, and before the print or preview below can
    // keep the call waiting.
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);

    if (operacao == u'I')
        imprimirRelatorio(relatorio, impressora);
    else if (operacao == u'V')
        report::PreviewWindow::execute(relatorio);
    return caminho;
}

// Renders the first page at 96 dpi, one image pixel to one layout pixel. It uses the general form
// for every title, even one for which CriarFormularioBoleto would pick another class.
QImage TgbTitulo::ImagemBoleto()
{
    TBoleto form;
    PreencherBoleto(form);
    const QImage pagina = report::renderPageImage(form.Preparar(), 0, 96);
    // Threshold conversion turns each pixel fully black or white. A dither pattern would scatter
    // dots along the edges of the bars and the small print.
    return pagina.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

// Cuts the lower part out of the page image and spreads it over the full page width. On a page of
// 794 by 1123 pixels the result is 794 by 404, and the 727 columns taken from the source are
// stretched to 794. The page must be taller than 720 pixels for anything to be left.
QImage TgbTitulo::ImagemFichaCompensacao()
{
    const QImage p = ImagemBoleto();
    const int w = p.width();
    const int h = p.height();
    QImage ficha(w, h - 719, QImage::Format_RGB32);
    ficha.fill(Qt::white);
    {
        QPainter pintor(&ficha);
        // Without smoothing each target pixel copies a source pixel, so the stretched picture
        // stays pure black and white.
        pintor.setRenderHint(QPainter::SmoothPixmapTransform, false);
        // The cut begins at a fixed row and column and does not follow the bands that are switched
        // on. A change to the heights in montarForm, to the margins in Preparar or to the
        // resolution in ImagemBoleto changes what falls inside it.
        pintor.drawImage(QRect(0, 0, w, h - 719), p.convertToFormat(QImage::Format_RGB32), QRect(35, 720, 727, h - 720));
    }
    return ficha.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}
