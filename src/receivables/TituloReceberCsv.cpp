#include "src/receivables/TituloReceberCsv.h"

#include <QDateTime>

#include "platform/data/DataSet.h"
#include "platform/data/Format.h"

namespace receivables {

QString CampoCsv(const QString& valor) {
    if (!valor.contains(QLatin1Char(',')) && !valor.contains(QLatin1Char('"')) && !valor.contains(QLatin1Char('\n')) &&
        !valor.contains(QLatin1Char('\r')))
        return valor;
    QString dobrado = valor;
    dobrado.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + dobrado + QLatin1Char('"');
}

QString CabecalhoCsvTitulos() {
    return QStringLiteral("Empresa ,Chave ,Espécie ,Titulo ,Descrição ,Cliente ,Empenho ,Emissão ,Vencimento ,Vencimento Original ,"
                          "Valor ,Data Baixa ,Valor Baixa ,Tipo Baixa, Espécie Cobrança ");
}

QString ValorCsv(double valor) {
    // The amount in the user's format ("1234,50"), its decimal comma then written as ".".
    QString texto = db::FormatFloat(QStringLiteral("0.00"), valor);
    const qsizetype virgula = texto.indexOf(QLatin1Char(','));
    if (virgula >= 0) texto[virgula] = QLatin1Char('.');
    return texto;
}

namespace {

QString textoCsv(const db::DataSet& t, const char* campo) {
    const QVariant v = t.FieldByName(QString::fromLatin1(campo)).Value();
    return v.isNull() ? QString() : db::VarToStr(v);
}

QString dataCsv(const db::DataSet& t, const char* campo) {
    const db::Field& f = t.FieldByName(QString::fromLatin1(campo));
    return f.IsNull() ? QString() : db::DateTimeToStr(f.AsDateTime());
}

}  // namespace

QString LinhaCsvTitulo(const db::DataSet& t) {
    const QString campos[] = {
        textoCsv(t, "codigo_empresa"),   textoCsv(t, "CHAVE"),          textoCsv(t, "codigo_especie"),
        textoCsv(t, "numero_titulo"),    textoCsv(t, "descricao_titulo"), textoCsv(t, "codigo_cliente"),
        textoCsv(t, "codigo_empenho"),   dataCsv(t, "data_emissao"),    dataCsv(t, "data_vencimento"),
        dataCsv(t, "data_vencimento_original"), ValorCsv(t.FieldByName(QStringLiteral("valor")).AsFloat()),
        dataCsv(t, "data_baixa"),        ValorCsv(t.FieldByName(QStringLiteral("valor_recebido")).AsFloat()),
        textoCsv(t, "codigo_tipo_baixa"), textoCsv(t, "descricao_especie_cobranca"),
    };
    QString linha;
    for (int i = 0; i < 13; ++i) linha += CampoCsv(campos[i]) + QLatin1Char(',');
    linha += CampoCsv(campos[13]) + QStringLiteral(", ") + CampoCsv(campos[14]);
    return linha;
}

}  // namespace receivables
