// The console's MDF-e on a clone of the demo plant, against the stand-in e-doc manager,
// headless with the scripted seam.
//
//   text        golden manifest texts byte for byte (tests/edoc/tx2): one with every
//               sub-record and the technical notes in force, one with none of the
//               optional records; the conditional records and fields as tables of cases
//   tab         the entry's list, selection by id, the selection bar, the manifests of a
//               shipping list and of a trip, observations of manifests in typing
//   send        the invoice check, a batch in normal and in contingency mode (both reply
//               shapes), resolve in each branch, status and mode in capitals
//   events      cancellation accepted and refused, closing, two drivers, e-mail, XML,
//               print and preview of refused and printable manifests

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "platform/data/Database.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "src/edoc/U_eDoc.h"
#include "src/edoc/cancel/U_eDocCancelamento.h"
#include "src/edoc/observacao/U_eDocObservacao.h"
#include "src/frame/U_ORBEX.h"
#include "src/frame/U_ORBEX_Arquivos.h"
#include "tests/edoc/GoldenTX2.h"
#include "tests/support/ManagerEdocTeste.h"
#include "tests/support/TestDatabase.h"

using testsupport::TestDatabase;

namespace {

// The access key of a manifest of company 1 by its number (model 58).
QString chaveMDFe(int numero) {
    return QStringLiteral("5026121122233300018158001%1%2%3")
        .arg(numero, 9, 10, QLatin1Char('0'))
        .arg(QLatin1Char('1'))
        .arg(numero % 100000000, 8, 10, QLatin1Char('0'));
}

// A closed manifest of company 1 in typing, issued from Campo Grande to Goiânia by the
// plant's fleet with its tractor (vehicle 1), on the demo's shipping list 995501 unless
// told; `chave` false leaves the key out.
QString manifesto(int id, int numero, const char* situacao = "D", int romaneio = 0, bool chave = true) {
    return QStringLiteral(
               "INSERT INTO orbex_fis.mdfe (id_mdfe, codigo_empresa, numero_documento, serie, chave_acesso, situacao_mdfe,"
               "  situacao_fechamento, emitente_uf_codigo_ibge, tipo_ambiente, tipo_emitente, tipo_transportador,"
               "  modelo_codigo_documento, data_emissao, chave_acesso_digito, modalidade_transporte, forma_emissao,"
               "  processo_emissao, processo_emissao_versao, uf_carregamento_inicial, uf_descarregamento_final,"
               "  emitente_id_entidade, emitente_cnpj, emitente_inscricao_estadual, emitente_razao_social,"
               "  emitente_nome_fantasia, emitente_endereco, emitente_endereco_numero, emitente_bairro,"
               "  emitente_municipio_codigo, emitente_municipio_nome, emitente_cep, emitente_uf, emitente_fone, rntrc,"
               "  total_quantidade_nfe, total_valor_mercadoria_transp, total_unidade_medida_carga, total_peso_bruto_carga,"
               "  informacao_complementar, veiculo1_codigo, veiculo1_placa, veiculo1_tara, veiculo1_capacidadekg,"
               "  veiculo1_capacidadem3, veiculo1_uf, veiculo1_tipo_rodado, veiculo1_tipo_carroceria, sequencial_romaneio,"
               "  usuario_criacao, numero_protocolo, data_autorizacao)"
               " VALUES (%1, 1, %2, '1', %3, '%4', 'F', 50, 2, 2, NULL, '58', '2026-12-18 10:00:00', 1, 1, 1, 0,"
               "  'ORBEX 1.0', 'MS', 'GO', 995001, '11222333000181', '283197450', 'Frigorífico Modelo Ltda', NULL,"
               "  'Rodovia BR 163', 'KM 10', 'Zona Industrial', 5002704, 'Campo Grande', '79000-000', 'MS', NULL, '1234567',"
               "  2, 30750.00, '01', 1000, NULL, 'F01', 'KLM2B34', 9800, 27000, 90, 'MS', '03', '02', %5, 'OPERADOR',"
               "  CASE WHEN '%4' IN ('A', 'C', 'E') THEN '941260000%2' END,"
               "  CASE WHEN '%4' IN ('A', 'C', 'E') THEN TIMESTAMP '2026-12-18 10:05:00' END);")
        .arg(id)
        .arg(numero)
        .arg(chave ? QStringLiteral("'") + chaveMDFe(numero) + QStringLiteral("'") : QStringLiteral("NULL"))
        .arg(QString::fromLatin1(situacao))
        .arg(romaneio == 0 ? QStringLiteral("NULL") : QString::number(romaneio));
}

// One NF-e of the demo's shipping list, unloaded in Goiânia, and one loading city.
QString documentosMinimos(int id) {
    return QStringLiteral(
               "INSERT INTO orbex_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome)"
               "  VALUES (%1, %1, 5002704, 'Campo Grande');"
               "INSERT INTO orbex_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal, modelo_tipo,"
               "  municipio_descarregamento_id) VALUES (%1, %1, 995501, 3, 5208707);")
        .arg(id);
}

edocfake::Documento resultado(const char* situacao, const char* cstat, const char* motivo) {
    edocfake::Documento d;
    d.situacao = QString::fromUtf8(situacao);
    d.cstat = QString::fromUtf8(cstat);
    d.motivo = QString::fromUtf8(motivo);
    d.xml.clear();
    return d;
}

struct Linha {
    QString texto;
    ui::TColor cor;
};

class MDFe : public ::testing::Test {
protected:
    // The demo's invoice 995501 and freight bill 995590 with keys of a fixed month.
    void chavesFixas() {
        base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET chave_acesso = '50261211222333000181550010009955011812378949'"
                                 " WHERE id_nota_fiscal = 995501;"
                                 "UPDATE orbex_fis.cte SET chave_acesso = '50261211222333000181570010000013011241271740'"
                                 " WHERE id_cte = 995590"));
    }
    void SetUp() override {
        // A zone without summer time: the texts write its offset.
        db::Query fuso(db::Data_Base());
        fuso.SQL = {QStringLiteral("SET TIME ZONE 'America/Campo_Grande'")};
        fuso.ExecSQL();
        setAbridorArquivos([this](const QString& arquivo) {
            abertos << arquivo;
            return true;
        });
        console = ui::Create<TF_eDoc>(nullptr);
        console->relogioEstacao = [] { return QDateTime(QDate(2026, 12, 19), QTime(9, 5, 30)); };
    }
    void TearDown() override {
        if (F_eDoc != nullptr) F_eDoc->Free();
        F_eDoc = nullptr;
        setAbridorArquivos({});
        qunsetenv("ORBEX_CSRT_1");
    }

    QStringList texto(int id, double lote = 7) {
        TMDFe m;
        m.id_mdfe = id;
        console->gerarTX2MDFe(m, lote);
        return m.MDFe;
    }
    // The technical notes 2021.001, 2021.002 and 2022.001 in force for company 1's MDF-e.
    void notasEmVigor() {
        base.exec(QStringLiteral("INSERT INTO orbex_pdv.nota_tecnica_vigencia VALUES"
                                 " ('2021.001', 1.01, 1, '58', 'P', '2021-06-01'), ('2021.002', 1.02, 1, '58', 'P', '2021-09-01'),"
                                 " ('2022.001', 1, 1, '58', 'P', '2022-06-01')"));
    }
    QString coluna(int id, const char* expressao) const {
        return base.scalar(QStringLiteral("select %1 from orbex_fis.mdfe where id_mdfe = %2").arg(QString::fromLatin1(expressao)).arg(id))
            .toString();
    }
    // Manifests of key 16, the console opened through gerenciarMDFe; `mostrado` runs with
    // every manifest ticked.
    void abre(std::initializer_list<int> ids, const std::function<void(TF_eDoc&)>& mostrado) {
        LimpaClausulaIn(16);
        for (int id : ids) InsereClausulaIn(16, double(id));
        seam.OnShowModal([this, mostrado](QWidget&) {
            mostrado(*console);
            for (const auto& l : console->RichProgresso->Lines()) log.push_back({l.text, l.color});
            return int(ui::mrOk);
        });
        console->gerenciarMDFe();
    }
    QStringList textos() const {
        QStringList t;
        for (const auto& l : log) t << l.texto;
        return t;
    }
    ui::TColor corDe(const QString& texto) const {
        for (const auto& l : log)
            if (l.texto == texto) return l.cor;
        return ui::clNone;
    }
    // A manifest the manager holds in that situation.
    void noManager(int numero, const char* situacao, const char* cstat = "100",
                   const char* motivo = "Autorizado o uso do MDF-e") {
        edocfake::Documento d = resultado(situacao, cstat, motivo);
        d.chave = chaveMDFe(numero);
        d.numero = QString::number(numero);
        d.protocolo = QStringLiteral("94126000%1").arg(numero, 7, 10, QLatin1Char('0'));
        d.dtAutorizacao = QStringLiteral("18/12/2026 10:05:00");
        d.xml = QStringLiteral("<mdfeProc>%1</mdfeProc>").arg(numero);
        manager->guardaDocumento(d);
    }

    TestDatabase base{TestDatabase::Template::Demo};
    std::unique_ptr<db::Database> sessao = base.openSession();
    ui::ScriptedSeam seam;
    testsupport::ManagerEdocTeste manager{base};
    TF_eDoc* console = nullptr;
    std::vector<Linha> log;
    QStringList abertos;
};

// ---- Text -----------------------------------------------------------------------------------

TEST_F(MDFe, TextoComTodosOsRegistros) {
    chavesFixas();
    notasEmVigor();
    qputenv("ORBEX_CSRT_1", "G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    base.exec(QStringLiteral(
        "UPDATE orbex_nfe.parametros SET reponsavel_tecnico_cnpj = '99888777000166', reponsavel_tecnico_contato = 'Suporte Orbex',"
        "  reponsavel_tecnico_email = 'suporte@orbex.example', reponsavel_tecnico_fone = '6733334444',"
        "  envia_hash_resp_tecnico = 1, id_csrt_resp_tecnico = 1 WHERE codigo_empresa = 1;"
        "INSERT INTO orbex_fis.classificacao_fiscal (id_classificacao_fiscal, codigo_classificacao, descricao)"
        "  VALUES (995510, '0201.30.00', 'Carnes desossadas de bovino, frescas ou refrigeradas');"));
    base.exec(manifesto(995510, 510));
    base.exec(QStringLiteral(
        "UPDATE orbex_fis.mdfe SET tipo_transportador = 'ETC', total_quantidade_cte = 1, total_quantidade_ct = 1,"
        "  total_quantidade_nf = 1, informacao_fisco = 'Carga lacrada', informacao_complementar = 'Entregar na doca 3',"
        "  tipo_carga = 5, produto_predominante = 'CARNE BOVINA RESFRIADA', cean = '7891234567895',"
        "  id_classificacao_fiscal = 995510, cep_inicial = '79000-000', cep_final = '74000-000',"
        "  emitente_email = 'fiscal@frigorificomodelo.example', emitente_fone = '6733210000', emitente_complemento = 'Galpão 2',"
        "  veiculo1_outro_proprietario = 1, veiculo1_proprietario_tipo = 'J', veiculo1_proprietario_cpf_cnpj = '55666777000188',"
        "  veiculo1_proprietario_rntc = '7654321', veiculo1_proprietario_nome = 'Locadora de Cavalos Ltda',"
        "  veiculo1_proprietario_ie = '283000111', veiculo1_proprietario_uf = 'MS',"
        "  veiculo2_codigo = 'R01', veiculo2_placa = 'QWE4R56', veiculo2_tara = 7200, veiculo2_capacidadekg = 30000,"
        "  veiculo2_capacidadem3 = 95, veiculo2_uf = 'MS', veiculo2_tipo_carroceria = '02',"
        "  veiculo3_codigo = NULL, veiculo3_placa = 'ZZZ0Z00',"
        "  veiculo4_codigo = 'R03', veiculo4_placa = 'RTY7U89', veiculo4_tara = 6900, veiculo4_capacidadekg = 28000,"
        "  veiculo4_capacidadem3 = 90, veiculo4_uf = 'PR', veiculo4_tipo_carroceria = '03', veiculo4_outro_proprietario = 1,"
        "  veiculo4_proprietario_tipo = 'F', veiculo4_proprietario_cpf_cnpj = '52998224725', veiculo4_proprietario_rntc = '1234',"
        "  veiculo4_proprietario_nome = 'Antônio Pereira', veiculo4_proprietario_ie = 'ISENTO', veiculo4_proprietario_uf = 'PR'"
        " WHERE id_mdfe = 995510;"
        "INSERT INTO orbex_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, situacao, forma_emissao,"
        "  valor_total, data_emissao, chave_acesso) VALUES (995510, 1, 995510, '1', 'A', 5, 1234.50, '2026-12-18',"
        "  '50261211222333000181550010009955105123456780');"
        "INSERT INTO orbex_fis.mdfe_local_carregamento (id_mdfe_local_carregamento, id_mdfe, municipio_codigo, municipio_nome) VALUES"
        "  (995510, 995510, 5002704, 'Campo Grande'), (995511, 995510, 5002704, 'Campo Grande'), (995512, 995510, 5001102, 'Aquidauana');"
        "INSERT INTO orbex_fis.mdfe_uf_percurso (id_mdfe_uf_percurso, id_mdfe, uf) VALUES (995511, 995510, 'MT'), (995510, 995510, 'MS');"
        "INSERT INTO orbex_fis.mdfe_documento (id_mdfe_documento, id_mdfe, id_nota_fiscal, id_cte, modelo_tipo, chave_acesso,"
        "  municipio_descarregamento_id, numero_documento, serie, data_emissao, valor_total_carga, emitente_cnpj,"
        "  emitente_pin_suframa) VALUES"
        "  (995510, 995510, NULL, 995590, 1, NULL, 5208707, NULL, NULL, NULL, NULL, NULL, NULL),"
        "  (995511, 995510, NULL, NULL, 2, NULL, 5208707, 77, '2', '2026-12-17', 1500.00, NULL, NULL),"
        "  (995512, 995510, 995510, NULL, 3, NULL, 5208707, NULL, NULL, NULL, NULL, NULL, NULL),"
        "  (995513, 995510, NULL, NULL, 4, NULL, 5208707, 4411, '1', '2026-12-16', 980.00, '44555666000177', '123456789'),"
        "  (995514, 995510, NULL, NULL, 3, '50261244555666000177550010000000011000000016', 5002704, NULL, NULL, NULL, NULL, NULL, NULL);"
        "INSERT INTO orbex_fis.mdfe_lacre (id_mdfe_lacre, id_mdfe, lacre) VALUES (995510, 995510, 'LAC-1'), (995511, 995510, 'LAC-2');"
        "INSERT INTO orbex_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot) VALUES"
        "  (995510, 995510, '123456789', '11222333000181'), (995511, 995510, '999', NULL);"
        "INSERT INTO orbex_fis.mdfe_motorista (id_mdfe_motorista, id_mdfe, nome, cpf) VALUES"
        "  (995510, 995510, 'José da Silva', '12345678909'), (995511, 995510, 'Antônio Pereira', '52998224725');"
        "INSERT INTO orbex_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, vale_pedagio_fornecedor_cnpj,"
        "  vale_pedagio_responsavel_cnpj, vale_pedagio_num_comprovante, valor, tipo, combinacao_veicular) VALUES"
        "  (995510, 995510, '01234567000189', '11222333000181', 'VP-77', 85.4, '01', 3),"
        "  (995511, 995510, '01234567000189', '11222333000181', 'VP-78', 12, '02', 7);"
        "INSERT INTO orbex_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cnpj_contratante, nome_contratante) VALUES"
        "  (995510, 995510, '33444555000122', 'Mercado Central S/A');"
        "INSERT INTO orbex_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro, cnpj_responsavel, nome_seguradora,"
        "  cnpj_seguradora, numero_apolice) VALUES (995510, 995510, 5, '11222333000181', 'Seguradora Rodoviária S/A',"
        "  '55666777000188', 'AP-2026-0042');"
        "INSERT INTO orbex_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro, numero_averbacao) VALUES"
        "  (995510, 995510, '0042202600000012'), (995511, 995510, '   '), (995512, 995510, '0042202600000013');"
        "INSERT INTO orbex_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento, valor_contrato,"
        "  transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia, digito_agencia, cnpj_epef,"
        "  valor_adiantamento, permite_antecipar_adiantamento, antecipacao_parcela) VALUES"
        "  (995510, 995510, 995004, 2100, 1, 1, NULL, '1', '1234', '5', '12345678000190', 500, 1, 1);"
        "INSERT INTO orbex_fis.mdfe_componentes_pag_frete (id_mdfe_componentes_pag_frete, id_mdfe_pagamento_frete, tipo_componente,"
        "  valor_componente) VALUES (995510, 995510, 4, 2000), (995511, 995510, 1, 100);"
        "INSERT INTO orbex_fis.mdfe_pagamento_prazo (id_mdfe_pagamento_prazo, id_mdfe_pagamento_frete, data_vencimento,"
        "  valor_contrato) VALUES (995510, 995510, '2027-01-20', 1100), (995511, 995510, '2027-01-05', 1000);"));
    const QStringList TX2 = texto(995510, 4242);
    comparaGoldenTX2(TX2, "mdfe_completo.tx2");
    // The stored text is the manifest's own, without a batch line.
    EXPECT_EQ(coluna(995510, "arquivo_tx2"), TX2.join(QStringLiteral("\r\n")));
    // The hash: Base64 of the SHA-1 of the CSRT followed by this manifest's own key.
    const QByteArray hash = QCryptographicHash::hash(QByteArray("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO") + chaveMDFe(510).toLatin1(),
                                                     QCryptographicHash::Sha1)
                                .toBase64();
    EXPECT_TRUE(TX2.contains(QStringLiteral("hashCSRT_184=") + QString::fromLatin1(hash)));
}

TEST_F(MDFe, TextoSemNenhumRegistroOpcional) {
    chavesFixas();
    base.exec(manifesto(995511, 511) + documentosMinimos(995511));
    comparaGoldenTX2(texto(995511), "mdfe_minimo.tx2");
}

TEST_F(MDFe, ChaveNaoGeradaRecusaOTextoENadaGuarda) {
    base.exec(manifesto(995512, 512, "D", 0, false) + documentosMinimos(995512));
    try {
        texto(995512);
        FAIL() << "sem chave";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Atenção! A Chave de acesso não foi gerada corretamente!");
    }
    EXPECT_EQ(coluna(995512, "arquivo_tx2"), "");
}

TEST_F(MDFe, ContratanteSoSemCiotCompletoESemValePedagio) {
    struct Caso {
        const char* nome;
        const char* ciot;  // registro, cnpj
        bool vale;
        bool contratante;
        bool infCiot;
    } casos[] = {
        {"ciot completo", "('123', '11222333000181')", false, false, true},
        {"ciot sem cnpj", "('123', NULL)", false, true, false},
        {"ciot sem registro", "(' ', '11222333000181')", false, true, false},
        {"vale pedágio", nullptr, true, false, false},
        {"nenhum", nullptr, false, true, false},
    };
    int id = 995520;
    for (const Caso& c : casos) {
        ++id;
        base.exec(manifesto(id, id - 995000) + documentosMinimos(id) +
                  QStringLiteral("INSERT INTO orbex_fis.mdfe_contratante (id_mdfe_contratante, id_mdfe, cpf_contratante,"
                                 " nome_contratante) VALUES (%1, %1, '52998224725', 'Antônio Pereira');")
                      .arg(id));
        if (c.ciot != nullptr)
            base.exec(QStringLiteral("INSERT INTO orbex_fis.mdfe_ciot (id_mdfe_ciot, id_mdfe, registro_ciot, cnpj_responsavel_ciot)"
                                     " SELECT %1, %1, r, n FROM (VALUES %2) v(r, n)")
                          .arg(id)
                          .arg(QString::fromLatin1(c.ciot)));
        if (c.vale)
            base.exec(QStringLiteral("INSERT INTO orbex_fis.mdfe_vale_pedagio (id_mdfe_vale_pedagio, id_mdfe, valor) VALUES (%1, %1, 10)")
                          .arg(id));
        const QStringList TX2 = texto(id);
        EXPECT_EQ(TX2.contains(QStringLiteral("INCLUIRINFCONTRATANTE")), c.contratante) << c.nome;
        EXPECT_EQ(TX2.contains(QStringLiteral("CPF_rodo_172=52998224725")), c.contratante) << c.nome;
        EXPECT_EQ(TX2.contains(QStringLiteral("INCLUIRINFCIOT")), c.infCiot) << c.nome;
        EXPECT_EQ(TX2.contains(QStringLiteral("incluirdisp")), c.vale) << c.nome;
    }
}

TEST_F(MDFe, ReboquesSemCodigoSaoPulados) {
    struct Caso {
        const char* codigos[3];
        QStringList placas;
    } casos[] = {
        {{"R2", nullptr, "R4"}, {"placa_rodo_17=PLC0002", "placa_rodo_17=PLC0004"}},
        {{nullptr, "R3", nullptr}, {"placa_rodo_17=PLC0003"}},
        {{"R2", "R3", "R4"}, {"placa_rodo_17=PLC0002", "placa_rodo_17=PLC0003", "placa_rodo_17=PLC0004"}},
        {{nullptr, nullptr, nullptr}, {}},
    };
    int id = 995530;
    for (const Caso& c : casos) {
        ++id;
        base.exec(manifesto(id, id - 995000) + documentosMinimos(id));
        for (int v = 2; v <= 4; ++v)
            base.exec(QStringLiteral("UPDATE orbex_fis.mdfe SET veiculo%1_codigo = %2, veiculo%1_placa = 'PLC000%1' WHERE id_mdfe = %3")
                          .arg(v)
                          .arg(c.codigos[v - 2] ? QStringLiteral("'%1'").arg(QString::fromLatin1(c.codigos[v - 2]))
                                                : QStringLiteral("NULL"))
                          .arg(id));
        const QStringList TX2 = texto(id);
        EXPECT_EQ(TX2.filter(QStringLiteral("placa_rodo_17=")), c.placas);
        EXPECT_EQ(TX2.count(QStringLiteral("incluirveicReboque")), c.placas.size());
        // A trailer has no wheel type.
        EXPECT_TRUE(TX2.filter(QStringLiteral("tpRod_rodo_")).size() == 1);
    }
}

TEST_F(MDFe, PixContraBancoPelaNotaTecnica) {
    struct Caso {
        bool nota;
        const char* pix;
        QStringList presentes;
        QStringList ausentes;
    } casos[] = {
        {true, "'pix@frota.example'", {"PIX_215=pix@frota.example", "indAltoDesemp_214=1"}, {"codBanco_191", "codAgencia_192", "CNPJIPEF_193"}},
        {true, "NULL", {"codBanco_191=001", "codAgencia_192=12345", "CNPJIPEF_193=12345678000190"}, {"PIX_215"}},
        {false, "'pix@frota.example'", {"codBanco_191=001", "codAgencia_192=12345"}, {"PIX_215", "indAltoDesemp_214", "vAdiant_216"}},
    };
    int id = 995540;
    for (const Caso& c : casos) {
        ++id;
        base.exec(QStringLiteral("DELETE FROM orbex_pdv.nota_tecnica_vigencia"));
        if (c.nota) notasEmVigor();
        base.exec(manifesto(id, id - 995000) + documentosMinimos(id) +
                  QStringLiteral("INSERT INTO orbex_fis.mdfe_pagamento_frete (id_mdfe_pagamento_frete, id_mdfe, id_responsavel_pagamento,"
                                 " valor_contrato, transporte_alto_desempenho, tipo_pagamento, chave_pix, codigo_banco, agencia,"
                                 " digito_agencia, cnpj_epef) VALUES (%1, %1, 995004, NULL, 1, 0, %2, '1', '1234', '5', '12345678000190');")
                      .arg(id)
                      .arg(QString::fromLatin1(c.pix)));
        const QStringList TX2 = texto(id);
        for (const QString& p : c.presentes) EXPECT_TRUE(TX2.contains(p)) << id << p.toStdString();
        for (const QString& a : c.ausentes) EXPECT_TRUE(TX2.filter(a + u'=').isEmpty()) << id << a.toStdString();
        EXPECT_TRUE(TX2.contains(QStringLiteral("vContrato_189=0.00")));
        // Cash payments have no instalments nor advance.
        EXPECT_FALSE(TX2.contains(QStringLiteral("incluirinfPrazo")));
        EXPECT_TRUE(TX2.filter(QStringLiteral("vAdiant_216=")).isEmpty());
    }
}

TEST_F(MDFe, ResponsavelDoSeguroEPesoComODecimoDeMilesimo) {
    struct Caso {
        int responsavel;
        const char* enviado;
    } casos[] = {{4, "respSeg_153=1"}, {5, "respSeg_153=2"}, {1, "respSeg_153=1"}, {2, "respSeg_153=2"}};
    int id = 995550;
    for (const Caso& c : casos) {
        ++id;
        base.exec(manifesto(id, id - 995000) + documentosMinimos(id) +
                  QStringLiteral("INSERT INTO orbex_fis.mdfe_seguro (id_mdfe_seguro, id_mdfe, responsavel_seguro) VALUES (%1, %1, %2);"
                                 "INSERT INTO orbex_fis.mdfe_seguro_averbacao (id_mdfe_seguro_averbacao, id_mdfe_seguro,"
                                 " numero_averbacao) VALUES (%1, %1, '  ');")
                      .arg(id)
                      .arg(c.responsavel));
        const QStringList TX2 = texto(id);
        EXPECT_TRUE(TX2.contains(QString::fromLatin1(c.enviado))) << c.responsavel;
        // Blank endorsements write no NAVER record.
        EXPECT_FALSE(TX2.contains(QStringLiteral("INCLUIRNAVER")));
        EXPECT_TRUE(TX2.contains(QStringLiteral("qCarga_75=1000.0001")));
        EXPECT_TRUE(TX2.contains(QStringLiteral("dhEmi_14=2026-12-18T10:00:00-04:00")));
    }
}

// ---- Tab and selection ----------------------------------------------------------------------

TEST_F(MDFe, EntradaListaOsFechadosESelecionaPorId) {
    // Two manifests with one number (different series): each is ticked once by id.
    base.exec(manifesto(995561, 561) + manifesto(995562, 561) + manifesto(995563, 563) + manifesto(995564, 564));
    base.exec(QStringLiteral("UPDATE orbex_fis.mdfe SET serie = '2' WHERE id_mdfe = 995562;"
                             "UPDATE orbex_fis.mdfe SET situacao_fechamento = 'A' WHERE id_mdfe = 995564"));
    std::vector<std::vector<double>> selecoes;
    const auto ids = [&](TF_eDoc& c) {
        std::vector<double> v;
        db::Query& s = c.selecionarMDFe();
        for (s.First(); !s.Eof(); s.Next()) v.push_back(s.FieldByName(QStringLiteral("ID_MDFE")).AsFloat());
        selecoes.push_back(v);
    };
    abre({995561, 995562, 995563, 995564}, [&](TF_eDoc& c) {
        EXPECT_TRUE(c.verificaAbaMDFe());
        EXPECT_FALSE(c.TabSheetCTe->TabVisible());
        EXPECT_TRUE(c.btnEncerra->isVisibleTo(&c));
        EXPECT_FALSE(c.btnInserirCondutor->isVisibleTo(&c));
        EXPECT_EQ(c.LblDanfeDacte->Caption(), "DAMDFE");
        EXPECT_EQ(c.comboModo->count(), 2);
        EXPECT_EQ(c.Q_MDFe.RecordCount(), 3);  // the open manifest is not listed
        ids(c);
        c.b_DesmarcarTodos->click();
        ids(c);
        c.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 995562.0);
        c.Q_MDFe.Edit();
        c.Q_MDFe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        c.Q_MDFe.Post();
        c.b_InverterSelecao->click();
        ids(c);
        c.b_SelecionarTodos->click();
        ids(c);
    });
    ASSERT_EQ(selecoes.size(), 4u);
    EXPECT_EQ(selecoes[0], (std::vector<double>{995561, 995562, 995563}));
    EXPECT_TRUE(selecoes[1].empty());
    EXPECT_EQ(selecoes[2], (std::vector<double>{995561, 995563}));
    EXPECT_EQ(selecoes[3], (std::vector<double>{995561, 995562, 995563}));
}

TEST_F(MDFe, ListaVaziaAvisaENaoMostra) {
    console->gerenciarMDFe();
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Nenhum documento eletrônico (Próprio) a ser gerenciado")));
    EXPECT_TRUE(seam.shownForms.empty());
}

TEST_F(MDFe, ManifestosDoRomaneioEDaViagem) {
    // The demo's shipping list 995501 and trip 995501 carry the manifests 995501 and 995502;
    // a shipping list whose master is 995501 shows them too.
    base.exec(QStringLiteral("INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio,"
                             " sequencial_romaneio_mestre) VALUES (995570, 1, current_date, 995501)"));
    struct Caso {
        double romaneio, viagem;
        int linhas;
    } casos[] = {{995501, 0, 2}, {995570, 0, 2}, {0, 995501, 2}, {26901, 0, 0}};
    for (const Caso& c : casos) {
        console->TabSheetMDFe->SetTabVisible(false);
        console->Q_MDFe.Close();
        console->verificaMDFeRomaneioViagem(c.romaneio, c.viagem);
        EXPECT_EQ(console->TabSheetMDFe->TabVisible(), c.linhas > 0) << c.romaneio << " " << c.viagem;
        // A shipping list without manifests leaves the list as it was.
        EXPECT_EQ(console->Q_MDFe.Active(), c.linhas > 0);
        if (c.linhas > 0) {
            EXPECT_EQ(console->Q_MDFe.RecordCount(), c.linhas);
            EXPECT_EQ(console->Q_MDFe.FieldByName(QStringLiteral("SEL")).AsInteger(), 0);
        }
    }
}

TEST_F(MDFe, ViagemRolandoSobreAMesmaViagemNaoRecarrega) {
    console->TabSheetRomaneio->SetTabVisible(false);
    console->Q_Viagem.Close();
    InsereClausulaIn(14, 995501.0);
    console->Q_Viagem.Open();
    ASSERT_FALSE(console->Q_Viagem.IsEmpty());
    EXPECT_EQ(console->v_sequencial_viagem_selecionada, 995501.0);
    EXPECT_TRUE(console->TabSheetMDFe->TabVisible());
    // The list of the trip, once loaded, is not reopened for the same trip.
    console->Q_MDFe.Close();
    console->Q_ViagemAfterScroll(console->Q_Viagem);
    EXPECT_FALSE(console->Q_MDFe.Active());
}

TEST_F(MDFe, ObservacoesGravamOsManifestosEmDigitacao) {
    base.exec(manifesto(995581, 581) + manifesto(995582, 582) + manifesto(995583, 583, "A"));
    abre({995581, 995582}, [this](TF_eDoc& c) {
        seam.OnShowModal([](QWidget& w) {
            auto& d = static_cast<TF_eDocObservacao&>(w);
            d.DBMemo1->SetText(QStringLiteral("Carga paletizada & lacrada"));
            d.B_Grava->click();
            return int(ui::mrOk);
        });
        c.btnObservacaoMDFe->click();
    });
    EXPECT_EQ(coluna(995581, "informacao_complementar"), "Carga paletizada & lacrada");
    EXPECT_EQ(coluna(995582, "informacao_complementar"), "Carga paletizada & lacrada");
}

TEST_F(MDFe, ObservacoesRecusamOQueNaoEstaEmDigitacao) {
    base.exec(manifesto(995584, 584, "A"));
    abre({995584}, [](TF_eDoc& c) { c.btnObservacaoMDFe->click(); });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Somente é permitido alterar observações de MDFe em digitaçao!")));
}

// ---- Send, resolve, status and mode ---------------------------------------------------------

TEST_F(MDFe, EnvioRecusadoPorNotaDoRomaneioNaoAutorizada) {
    base.exec(manifesto(995601, 601, "D", 26901) + documentosMinimos(995601));
    abre({995601}, [](TF_eDoc& c) { c.btnEnvia->click(); });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Não foi possível transmitir MDFe: Documento 601\rPossui nota(s) em "
                                                     "que a situação não está Autorizada, Cancelada ou Contingência.")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/envia").empty());
    EXPECT_EQ(coluna(995601, "situacao_mdfe"), "D");
}

TEST_F(MDFe, EnvioNormalAutorizaComUmLote) {
    base.exec(manifesto(995611, 611, "D", 995501) + documentosMinimos(995611) + manifesto(995612, 612, "D", 995501) +
              documentosMinimos(995612));
    // A typed invoice in contingency does not hold the manifest back.
    base.exec(QStringLiteral("UPDATE orbex_nfe.nota_fiscal SET situacao = 'D', forma_emissao = 2 WHERE id_nota_fiscal = 995502"));
    manager->roteiroEnvio(chaveMDFe(612), resultado("DENEGADA", "301", "Uso Denegado: Irregularidade fiscal do emitente"));
    abre({995611, 995612}, [](TF_eDoc& c) { c.btnEnvia->click(); });

    EXPECT_EQ(coluna(995611, "situacao_mdfe"), "A");
    EXPECT_FALSE(coluna(995611, "numero_protocolo").isEmpty());
    EXPECT_TRUE(coluna(995611, "arquivo_mdfe").startsWith(QStringLiteral("<mdfeProc")));
    EXPECT_EQ(coluna(995611, "forma_emissao"), "1");
    EXPECT_EQ(coluna(995611, "usuario_transmissao"), UsuarioBanco().trimmed());
    EXPECT_EQ(coluna(995612, "situacao_mdfe"), "G");
    const auto envios = manager.pedidosA("/ManagerAPIWeb/mdfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    const QStringList linhas = envios[0].campo(QStringLiteral("arquivo")).split(QStringLiteral("\r\n"));
    ASSERT_GE(linhas.size(), 3);
    EXPECT_EQ(linhas[0], "Formato=tx2");
    QStringList lotes = linhas.filter(QRegularExpression(QStringLiteral("^idLote=")));
    EXPECT_EQ(lotes.size(), 2);
    lotes.removeDuplicates();
    EXPECT_EQ(lotes.size(), 1);
    QStringList esperado{QStringLiteral("Formato=tx2")};
    for (int id : {995611, 995612}) esperado << coluna(id, "arquivo_tx2").split(QStringLiteral("\r\n"));
    EXPECT_EQ(linhas, esperado);
    // Each key of the reply is consulted by the batch consult's fields.
    const auto consultas = manager.pedidosA("/ManagerAPIWeb/mdfe/consulta");
    QStringList lote;
    for (const auto& p : consultas)
        if (QString::fromStdString(p.alvo).contains(QStringLiteral("nprotenc,nlote&Filtro=chave="))) lote << QString::fromStdString(p.alvo).section(u'=', -1);
    EXPECT_EQ(lote, (QStringList{chaveMDFe(611), chaveMDFe(612)}));
    EXPECT_TRUE(textos().contains(QStringLiteral("MDFe 611 adicionado ao lote.")));
    EXPECT_EQ(corDe(QStringLiteral("MDFe: 611 : Resultado:   Autorizado o uso do MDF-e")), ui::clGreen);
    EXPECT_EQ(corDe(QStringLiteral("MDFe: 612 : Resultado:   Uso Denegado: Irregularidade fiscal do emitente")), ui::clRed);
}

TEST_F(MDFe, EnvioEmContingenciaFicaEmProcessamento) {
    base.exec(manifesto(995621, 621) + documentosMinimos(995621));
    manager->defineModo(QStringLiteral("Contingencia"));
    abre({995621}, [](TF_eDoc& c) {
        c.comboModo->SetItemIndex(1);
        c.ComboBoxMotivoContingencia->SetText(QStringLiteral("SEFAZ fora do ar"));
        c.btnEnvia->click();
    });
    EXPECT_EQ(coluna(995621, "situacao_mdfe"), "P");
    EXPECT_EQ(coluna(995621, "forma_emissao"), "2");
    EXPECT_EQ(coluna(995621, "contingencia_justificativa"), "SEFAZ fora do ar");
    EXPECT_FALSE(coluna(995621, "contingencia_data").isEmpty());
    // The contingency line carries the key first.
    const auto envios = manager.pedidosA("/ManagerAPIWeb/mdfe/envia");
    ASSERT_EQ(envios.size(), 1u);
    EXPECT_TRUE(envios[0].campo(QStringLiteral("arquivo")).contains(QStringLiteral("\r\ntpEmis_15=2\r\n")));
    EXPECT_EQ(corDe(QStringLiteral("MDFe: 621 : Resultado: MDFe emitido em Contingência")), ui::clGreen);
}

TEST_F(MDFe, EnvioSoDeDigitadosEMotivoNaContingencia) {
    base.exec(manifesto(995631, 631, "P") + manifesto(995632, 632));
    abre({995631}, [](TF_eDoc& c) { c.btnEnvia->click(); });
    abre({995632}, [](TF_eDoc& c) {
        c.comboModo->SetItemIndex(1);
        c.btnEnvia->click();
    });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral(
        "Atenção! Somente é permitido enviar MDFe em Digitação!\rUtilize o botão resolver caso tenha MDFe em Processamento.")));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Informe o motivo da Contingência para prosseguir! ")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/envia").empty());
}

TEST_F(MDFe, ResolveEmCadaCaminho) {
    // 641 authorised at the manager: no resolve request. 642 unknown to the manager's
    // handles: typing, not discarded. 643 a failed resolve: typing and discarded. 644
    // resolved into a rejection: typing and discarded. 645 closed at the manager.
    for (int n : {641, 642, 643, 644, 645}) base.exec(manifesto(995000 + n, n, "P"));
    noManager(641, "AUTORIZADA");
    for (int n : {642, 643, 644}) noManager(n, "ENVIADA", "103", "Lote recebido");
    noManager(645, "ENCERRADA", "135", "Evento registrado e vinculado a MDF-e");
    edocfake::Documento encerrada;
    manager->documento(chaveMDFe(645), encerrada);
    encerrada.dtEncerramento = QStringLiteral("18/12/2026 18:00:00");
    encerrada.protocoloEncerramento = QStringLiteral("941260000099999");
    manager->guardaDocumento(encerrada);
    manager->enfileiraResposta("/ManagerAPIWeb/mdfe/resolve",
                               {200, "EXCEPTION|EspdManCTeHandleNotFoundException|Documento não encontrado"});
    manager->enfileiraResposta("/ManagerAPIWeb/mdfe/resolve", {200, "EXCEPTION|EspdManNFeException|Falha na comunicação"});
    manager->roteiroResolucao(chaveMDFe(644), resultado("REJEITADA", "225", "Rejeição: Falha no Schema XML do MDF-e"));
    abre({995641, 995642, 995643, 995644, 995645}, [](TF_eDoc& c) { c.btnResolve->click(); });

    EXPECT_EQ(coluna(995641, "situacao_mdfe"), "A");
    EXPECT_EQ(coluna(995641, "arquivo_mdfe"), "<mdfeProc>641</mdfeProc>");
    for (int n : {642, 643, 644}) EXPECT_EQ(coluna(995000 + n, "situacao_mdfe"), "D") << n;
    EXPECT_EQ(coluna(995645, "situacao_mdfe"), "E");
    EXPECT_EQ(coluna(995645, "numero_protocolo_encerramento"), "941260000099999");
    EXPECT_EQ(coluna(995645, "to_char(data_encerramento, 'DD/MM/YYYY HH24:MI')"), "18/12/2026 18:00");
    const QStringList descartadas = manager->descartadas();
    EXPECT_FALSE(descartadas.contains(chaveMDFe(642)));
    EXPECT_TRUE(descartadas.contains(chaveMDFe(643)));
    EXPECT_TRUE(descartadas.contains(chaveMDFe(644)));
    QStringList resolvidas;
    for (const auto& r : manager.pedidosA("/ManagerAPIWeb/mdfe/resolve")) resolvidas << r.campo(QStringLiteral("chaveNota"));
    EXPECT_EQ(resolvidas, (QStringList{chaveMDFe(642), chaveMDFe(643), chaveMDFe(644)}));
    EXPECT_EQ(corDe(QStringLiteral("MDFe: 645 : Resultado: 135  Evento registrado e vinculado a MDF-e")), ui::clGreen);
}

TEST_F(MDFe, XmlGuardadoNuncaSubstituidoPeloMarcador) {
    // An exception text for an XML is stored as two blanks, only where no XML is kept.
    base.exec(manifesto(995671, 671) + manifesto(995672, 672));
    base.exec(QStringLiteral("UPDATE orbex_fis.mdfe SET arquivo_mdfe = '<mdfeProc>guardado</mdfeProc>' WHERE id_mdfe = 995671"));
    abre({995671, 995672}, [this](TF_eDoc& c) {
        for (int id : {995671, 995672}) {
            manager->enfileiraResposta("/ManagerAPIWeb/mdfe/consulta", {200, "EXCEPTION|EspdManNFeException|Documento sem XML"});
            edoc::TRetornoManager r;
            r.id_documento = id;
            r.chaveAcesso = chaveMDFe(id - 995000);
            c.setarXMLMDFe(r);
        }
    });
    EXPECT_EQ(coluna(995671, "arquivo_mdfe"), "<mdfeProc>guardado</mdfeProc>");
    EXPECT_EQ(coluna(995672, "coalesce(length(arquivo_mdfe), -1)"), "2");
}

TEST_F(MDFe, ResolveSoNoModoNormal) {
    base.exec(manifesto(995651, 651, "P"));
    abre({995651}, [](TF_eDoc& c) {
        c.comboModo->SetItemIndex(1);
        c.btnResolve->click();
    });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Somente é possível utilizar o Resolve no modo Normal!")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/consulta").empty());
}

TEST_F(MDFe, StatusLeOModoSemDistinguirMaiusculas) {
    struct Caso {
        const char* modo;
        int indice;
    } casos[] = {{"Normal", 0}, {"NORMAL", 0}, {"normal", 0}, {"Contingencia", 1}, {"CONTINGENCIA", 1}};
    for (const Caso& c : casos) {
        console->carregarModosMDFe();
        console->validarStatusMDFe(QStringLiteral("[Status]\r\nAMBIENTE=2 - Homologação|\r\nMODOATUAL=%1|\r\nNORMAL=107|Serviço em "
                                                  "Operação|\r\n[Estatística]\r\nTEMPOMEDIO=1")
                                       .arg(QString::fromLatin1(c.modo)));
        EXPECT_EQ(console->comboModo->ItemIndex(), c.indice) << c.modo;
        EXPECT_EQ(console->GroupBoxMotivoContingencia->isVisibleTo(console), c.indice == 1) << c.modo;
        EXPECT_EQ(console->lblAmbiente->Caption(), "2 - Homologação");
        EXPECT_EQ(console->lblSefaz->Caption(), "Serviço em Operação");
    }
}

TEST_F(MDFe, MudancaDeModoPedeAPalavraAoManager) {
    base.exec(manifesto(995661, 661));
    abre({995661}, [](TF_eDoc& c) {
        c.comboModo->SetItemIndex(1);
        c.alterarModoFacade();
        c.comboModo->SetItemIndex(0);
        c.alterarModoFacade();
    });
    QStringList alvos;
    for (const auto& p : manager.pedidosA("/ManagerAPIWeb/mdfe/modo"))
        if (QString::fromStdString(p.alvo).contains(QStringLiteral("Modo="))) alvos << QString::fromStdString(p.alvo);
    EXPECT_EQ(alvos, (QStringList{QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=CONTINGENCIA"),
                                  QStringLiteral("/ManagerAPIWeb/mdfe/modo?Modo=NORMAL")}));
    EXPECT_TRUE(seam.Texts().contains(
        QStringLiteral("Modo de Emissão alterado com sucesso para Contingência \rInforme o Motivo da Contingência.")));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Modo de Emissão alterado com sucesso para Normal")));
}

// ---- Events ---------------------------------------------------------------------------------

class EventosMDFe : public MDFe {
protected:
    // Authorised manifests at the manager and in the database.
    void autorizados(std::initializer_list<int> numeros) {
        for (int n : numeros) {
            base.exec(manifesto(995000 + n, n, "A", 995501) + documentosMinimos(995000 + n));
            noManager(n, "AUTORIZADA");
        }
    }
    // `dialogo` false: the check refuses before the dialog opens.
    void cancela(std::initializer_list<int> ids, const QString& justificativa, bool dialogo = true) {
        abre(ids, [this, justificativa, dialogo](TF_eDoc& c) {
            if (dialogo)
                seam.OnShowModal([justificativa](QWidget& w) {
                auto& d = static_cast<TF_eDocCancelamento&>(w);
                d.MemoJustificativaCancelamento->SetText(justificativa);
                d.B_Sair->click();
                return int(ui::mrOk);
            });
            c.btnCancela->click();
        });
    }
};

TEST_F(EventosMDFe, CancelamentoAceitoERecusado) {
    autorizados({701, 702});
    manager->roteiroCancelamento(chaveMDFe(702), resultado("AUTORIZADA", "220", "Rejeição: Prazo de Cancelamento Superior ao Previsto"));
    const QString justificativa = QStringLiteral("Carga devolvida & manifesto emitido em duplicidade");
    cancela({995701, 995702}, justificativa);
    EXPECT_EQ(coluna(995701, "situacao_mdfe"), "C");
    EXPECT_FALSE(coluna(995701, "numero_protocolo_cancelamento").isEmpty());
    EXPECT_EQ(coluna(995701, "justificativa_cancelamento"), justificativa);
    EXPECT_EQ(coluna(995701, "usuario_cancelamento"), UsuarioBanco().trimmed());
    // The refusal leaves the manifest in processing for a resolve to consult again.
    EXPECT_EQ(coluna(995702, "situacao_mdfe"), "P");
    EXPECT_EQ(coluna(995702, "numero_protocolo_cancelamento"), "");
    EXPECT_TRUE(textos().contains(QStringLiteral("Rejeição: Prazo de Cancelamento Superior ao Previsto")));
    EXPECT_EQ(corDe(QStringLiteral("Evento registrado e vinculado a MDF-e")), ui::clGreen);
    // The justification and the event's time reach the manager as typed.
    const auto pedidos = manager.pedidosA("/ManagerAPIWeb/mdfe/cancela");
    ASSERT_EQ(pedidos.size(), 2u);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("ChaveNota")), chaveMDFe(701));
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("Justificativa")), justificativa);
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d-04:00$"))
                    .match(pedidos[0].campo(QStringLiteral("DHEvento")))
                    .hasMatch());
}

TEST_F(EventosMDFe, CancelamentoSoDeAutorizadasOuEncerradas) {
    base.exec(manifesto(995711, 711, "D") + manifesto(995712, 712, "E"));
    cancela({995711}, QStringLiteral("Justificativa de quinze letras"), false);
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Não é permitido o cancelamento da(s) MDFe(s) 711 pois somente é permitido o "
                                                     "cancelamento de MDFe Autorizadas! ")));
    // A closed manifest passes the selection and is refused by the cancellation.
    cancela({995712}, QStringLiteral("Justificativa de quinze letras"));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Somente é permitido cancelar uma MDFe na situação \"Autorizada\"!")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/cancela").empty());
    EXPECT_EQ(coluna(995712, "situacao_mdfe"), "E");
}

TEST_F(EventosMDFe, EncerramentoNoMunicipioDoEmitente) {
    autorizados({721});
    base.exec(manifesto(995722, 722, "D"));
    abre({995721, 995722}, [](TF_eDoc& c) { c.btnEncerra->click(); });
    EXPECT_EQ(coluna(995721, "situacao_mdfe"), "E");
    EXPECT_FALSE(coluna(995721, "numero_protocolo_encerramento").isEmpty());
    EXPECT_EQ(coluna(995721, "usuario_encerramento"), UsuarioBanco().trimmed());
    EXPECT_EQ(coluna(995722, "situacao_mdfe"), "D");
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Deseja realmente Encerrar esta(s) MDFe(s)?")));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Atenção! Somente é permitido encerrar uma MDFe na situação \"Autorizada\"!")));
    const auto pedidos = manager.pedidosA("/ManagerAPIWeb/mdfe/encerra");
    ASSERT_EQ(pedidos.size(), 1u);
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("NumProtocolo")), "941260000721");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("SequenciaEvento")), "1");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CodUfEncerramento")), "50");
    EXPECT_EQ(pedidos[0].campo(QStringLiteral("CodMunicipioEncerramento")), "5002704");
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d$")).match(pedidos[0].campo(QStringLiteral("DataEncerramento"))).hasMatch());
}

TEST_F(EventosMDFe, DoisCondutoresInseridos) {
    autorizados({731});
    base.exec(QStringLiteral("INSERT INTO orbex_ven.entidade (id_entidade, codigo_entidade, nome, tipo_entidade, cpf_cnpj) VALUES"
                             " (995731, 995731, 'Maria Conceição', 'F', '111.444.777-35');"
                             "INSERT INTO orbex_rh.funcionario (codigo_funcionario, nome, cpf, id_entidade, codigo_funcao) VALUES"
                             " (995731, 'Maria Conceição', '11144477735', 995731, 55)"));
    std::deque<double> escolhas{995501, 995731};
    console->escolherCondutor = [&escolhas](double& codigo) {
        if (escolhas.empty()) return false;
        codigo = escolhas.front();
        escolhas.pop_front();
        return true;
    };
    abre({995731}, [](TF_eDoc& c) {
        c.btnInserirCondutor->click();
        c.btnInserirCondutor->click();
        c.btnInserirCondutor->click();  // nothing chosen: nothing sent
    });
    EXPECT_EQ(base.scalar(QStringLiteral("select string_agg(nome || ' ' || cpf || ' ' || id_entidade, ', ' order by id_mdfe_motorista)"
                                         " from orbex_fis.mdfe_motorista where id_mdfe = 995731"))
                  .toString(),
              "Antônio Pereira 52998224725 995501, Maria Conceição 11144477735 995731");
    const auto pedidos = manager.pedidosA("/ManagerAPIWeb/mdfe/inccond");
    ASSERT_EQ(pedidos.size(), 2u);
    for (const auto& p : pedidos) {
        EXPECT_EQ(p.campo(QStringLiteral("SequenciaEvento")), "1");
        EXPECT_EQ(p.campo(QStringLiteral("Documento")), "ICO");
        EXPECT_EQ(p.campo(QStringLiteral("DHEvento")), "2026-12-18T10:05:00");
    }
    EXPECT_EQ(pedidos[1].campo(QStringLiteral("NomeCondutor")), "Maria Conceição");
    EXPECT_EQ(pedidos[1].campo(QStringLiteral("CPFCondutor")), "11144477735");
}

TEST_F(EventosMDFe, CondutorSoEmAutorizadaEFalhaNaoGrava) {
    autorizados({741});
    base.exec(manifesto(995742, 742, "D"));
    console->escolherCondutor = [](double& codigo) {
        codigo = 995501;
        return true;
    };
    manager->enfileiraResposta("/ManagerAPIWeb/mdfe/inccond", {200, "EXCEPTION|EspdManNFeException|Rejeição: CPF inválido"});
    abre({995741, 995742}, [](TF_eDoc& c) { c.btnInserirCondutor->click(); });
    EXPECT_EQ(base.scalar(QStringLiteral("select count(*) from orbex_fis.mdfe_motorista where id_mdfe in (995741, 995742)")).toInt(), 0);
    EXPECT_TRUE(textos().contains(QStringLiteral("EspdManNFeException Rejeição: CPF inválido")));
    // The loop stops at the failure: the typed manifest is not reached.
    EXPECT_FALSE(seam.Texts().contains(QStringLiteral(
        "Atenção! Somente é permitido inserir um novo condutor para uma MDFe na situação \"Autorizada\"!")));
}

TEST_F(EventosMDFe, EmailAosDestinatariosEXmlComOsBytesDoManager) {
    autorizados({751});
    base.exec(QStringLiteral("INSERT INTO orbex_ven.entidade_email (id_entidade_email, id_entidade, tipo_mail, email) VALUES"
                             " (995751, 995001, 'FA', 'frota@frigorificomodelo.example'),"
                             " (995752, 995004, 'CO', 'compras@mercadocentral.example')"));
    edocfake::Documento d;
    manager->documento(chaveMDFe(751), d);
    d.xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><mdfeProc><xNome>Frigorífico</xNome></mdfeProc>");
    manager->guardaDocumento(d);
    QTemporaryDir pasta;
    abre({995751}, [&](TF_eDoc& c) {
        c.btnReenvia->click();
        c.exportarXmlMDFe(chaveMDFe(751), pasta.path());
    });
    QStringList destinos;
    for (const auto& p : manager.pedidosA("/ManagerAPIWeb/mdfe/email")) {
        destinos << p.campo(QStringLiteral("EmailDestinatario"));
        EXPECT_EQ(p.campo(QStringLiteral("Assunto")), "Envio de Manifesto Eletrônico de Documentos Fiscais");
    }
    EXPECT_EQ(destinos, (QStringList{QStringLiteral("fiscal@mercadocentral.example"), QStringLiteral("frota@frigorificomodelo.example")}));
    EXPECT_TRUE(textos().contains(QStringLiteral("OK,E-mail enviado para frota@frigorificomodelo.example! MDFe: 751 ! Destinatário "
                                                 ":frota@frigorificomodelo.example")));
    QFile xml(pasta.filePath(chaveMDFe(751) + QStringLiteral(".xml")));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    EXPECT_EQ(xml.readAll(), d.xml.toUtf8());
}

TEST_F(EventosMDFe, EmailEXmlRecusamOQueNaoFoiAutorizadoNemCancelado) {
    base.exec(manifesto(995761, 761, "P") + manifesto(995762, 762, "C"));
    abre({995761, 995762}, [](TF_eDoc& c) {
        c.btnReenvia->click();
        c.btnExporta->click();
    });
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("Para a(s) mdfe(s) 761 selecionada(s) não é permitido envio de email! Somente "
                                                     "é permitido enviar e-mail de MDFes Autorizadas ou Canceladas! ")));
    EXPECT_TRUE(seam.Texts().contains(QStringLiteral("O(s) MDFe(s) 761 selecionado(s) não podem ser exportados! Somente é permitido "
                                                     "exportar XML de MDFes Autorizados ou Cancelados! ")));
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/email").empty());
}

TEST_F(EventosMDFe, ImpressaoEPreviewDeRecusadosEImprimiveis) {
    autorizados({771});
    base.exec(manifesto(995772, 772, "D") + manifesto(995773, 773, "P"));
    base.exec(QStringLiteral("UPDATE orbex_fis.mdfe SET forma_emissao = 2 WHERE id_mdfe = 995773"));
    noManager(773, "REGISTRADA", "999", "MDF-e registrada em contingência");
    abre({995771, 995772, 995773}, [](TF_eDoc& c) {
        c.btnImprime->click();
        c.btnPreview->click();
    });
    QStringList impressas;
    for (const auto& i : manager->impressoes()) impressas << i.familia + u' ' + i.chave;
    EXPECT_EQ(impressas, (QStringList{QStringLiteral("mdfe ") + chaveMDFe(771), QStringLiteral("mdfe ") + chaveMDFe(773)}));
    const QString recusa = QStringLiteral("Os Documentos 772 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!"
                                          "\rOS outros Documentos Selecionados foram impressos!");
    EXPECT_EQ(seam.Texts().count(recusa), 2);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), "MDFe19122026090530.pdf");
}

TEST_F(EventosMDFe, PreviewSemImprimiveisNaoAbreArquivo) {
    base.exec(manifesto(995781, 781, "D"));
    abre({995781}, [](TF_eDoc& c) { c.btnPreview->click(); });
    EXPECT_TRUE(seam.Texts().contains(
        QStringLiteral("Os Documentos 781 não serão impressos pois não se encontram Autorizados, Cancelados ou Denegados!")));
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_TRUE(manager.pedidosA("/ManagerAPIWeb/mdfe/imprime").empty());
}

// ---- Lookups ----------------------------------------------------------------------------------

TEST(LinhaLoteMDFe, OCodigoVazioDepoisDaChave) {
    struct Caso {
        const char* lote;
        const char* consulta;
    } casos[] = {
        {"941|KEY|Autorizado|AUTORIZADA|N||||511|1||||7", "941|KEY||Autorizado|AUTORIZADA|N||||511|1||||7"},
        {"941|KEY", "941|KEY|"},
        {"941", "941|"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(edoc::linhaLoteMDFe(QString::fromLatin1(c.lote), QStringLiteral("|")), QString::fromLatin1(c.consulta)) << c.lote;
}

TEST_F(MDFe, EmpresaEModeloDoManifesto) {
    base.exec(manifesto(995591, 591) + manifesto(995592, 592));
    base.exec(QStringLiteral("UPDATE orbex_fis.mdfe SET modelo_codigo_documento = NULL, codigo_empresa = 2 WHERE id_mdfe = 995592"));
    struct Caso {
        double id;
        bool existe;
        double empresa;
        const char* modelo;
    } casos[] = {{995591, true, 1, "58"}, {995592, true, 2, "58"}, {995599, false, 0, ""}};
    for (const Caso& c : casos) {
        double empresa = -1;
        QString modelo = QStringLiteral("x");
        EXPECT_EQ(console->buscarEmpresaModeloMDFe(c.id, empresa, modelo), c.existe) << c.id;
        EXPECT_EQ(empresa, c.empresa) << c.id;
        EXPECT_EQ(modelo, QString::fromLatin1(c.modelo)) << c.id;
    }
}

TEST_F(MDFe, RomaneioComItensReclassificaveis) {
    // An order item of the shipping list whose stock came from an entry movement of a
    // product with a material of an EFD item type, and that has a shipped box.
    base.exec(QStringLiteral(
        "INSERT INTO orbex_fis.tipo_item_efd (id_tipo_item_efd, descricao) VALUES (4, 'Produto Acabado');"
        "INSERT INTO orbex_mat.material (codigo_material, descricao, id_tipo_item_efd) VALUES (995591, 'CARNE', 4), (995592, 'CAIXA', NULL);"
        "INSERT INTO orbex_ven.produto (sequencial_produto, codigo_produto, descricao_produto, codigo_material) VALUES"
        "  (995591, 995591, 'Picanha', 995591), (995592, 995592, 'Caixa', 995592);"
        "INSERT INTO orbex_ven.conta_corrente_produto (sequencial_conta_corrente, sequencial_produto) VALUES"
        "  (995591, 995591), (995592, 995592);"));
    struct Caso {
        const char* nome;
        int contaCorrente;  // 0: none
        bool caixa;
        bool esperado;
    } casos[] = {
        {"reclassificável", 995591, true, true},
        {"sem caixa", 995591, false, false},
        {"material sem tipo EFD", 995592, true, false},
        {"sem movimento de entrada", 0, true, false},
    };
    int n = 0;
    for (const Caso& c : casos) {
        const int romaneio = 995591 + n++;
        base.exec(QStringLiteral("INSERT INTO orbex_ven.romaneio (sequencial_romaneio, codigo_empresa, data_romaneio) VALUES (%1, 1, now());"
                                 "INSERT INTO orbex_ven.pedido (sequencial_pedido, numero_pedido, codigo_empresa, sequencial_romaneio)"
                                 "  VALUES (%1, %1, 1, %1);"
                                 "INSERT INTO orbex_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto,"
                                 "  seq_conta_corrente_entrada) VALUES (%1, %1, 995591, %2);")
                      .arg(romaneio)
                      .arg(c.contaCorrente == 0 ? QStringLiteral("NULL") : QString::number(c.contaCorrente)));
        if (c.caixa)
            base.exec(QStringLiteral("INSERT INTO orbex_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido, sequencial_produto)"
                                     " VALUES (%1, %1, 995591)")
                          .arg(romaneio));
        EXPECT_EQ(console->romaneioPossuiItensReclassificados(romaneio), c.esperado) << c.nome;
    }
}

// ---- Through a shipping list ------------------------------------------------------------------

TEST_F(MDFe, RomaneioMostraSeusManifestosEEnviaPelaAba) {
    InsereClausulaIn(14, 995501.0);
    seam.OnShowModal([this](QWidget&) {
        TF_eDoc& c = *console;
        EXPECT_TRUE(c.TabSheetMDFe->TabVisible());
        EXPECT_TRUE(c.TabSheetViagem->TabVisible());
        c.PageControl1->SetActivePage(c.TabSheetMDFe);
        c.PageControl1Change(nullptr);
        EXPECT_TRUE(c.verificaAbaMDFe());
        EXPECT_TRUE(c.btnEncerra->isVisibleTo(&c));
        EXPECT_TRUE(c.btnInserirCondutor->isVisibleTo(&c));
        // Listed unticked; the user ticks the typed manifest 501.
        EXPECT_EQ(c.Q_MDFe.RecordCount(), 2);
        c.Q_MDFe.Locate(QStringLiteral("ID_MDFE"), 995501.0);
        c.Q_MDFe.Edit();
        c.Q_MDFe.FieldByName(QStringLiteral("SEL")).SetAsInteger(1);
        c.Q_MDFe.Post();
        c.btnEnvia->click();
        for (const auto& l : c.RichProgresso->Lines()) log.push_back({l.text, l.color});
        return int(ui::mrOk);
    });
    console->gerenciarRomaneio();
    EXPECT_EQ(coluna(995501, "situacao_mdfe"), "A");
    EXPECT_EQ(coluna(995502, "situacao_mdfe"), "D");
    EXPECT_TRUE(textos().contains(QStringLiteral("MDFe 501 adicionado ao lote.")));
}

}  // namespace
