#include "src/boleto/classes/gbCobBancos.h"

#include "src/boleto/classes/gbCob001.h"
#include "src/boleto/classes/gbCob004.h"
#include "src/boleto/classes/gbCob021.h"
#include "src/boleto/classes/gbCob033.h"
#include "src/boleto/classes/gbCob104.h"
#include "src/boleto/classes/gbCob212.h"
#include "src/boleto/classes/gbCob224.h"
#include "src/boleto/classes/gbCob246.h"
#include "src/boleto/classes/gbCob604.h"
#include "src/boleto/classes/gbCob643.h"
#include "src/boleto/classes/gbCob707.h"
#include "src/boleto/classes/gbCob237.h"
#include "src/boleto/classes/gbCob275.h"
#include "src/boleto/classes/gbCob329.h"
#include "src/boleto/classes/gbCob341.h"
#include "src/boleto/classes/gbCob347.h"
#include "src/boleto/classes/gbCob356.h"
#include "src/boleto/classes/gbCob399.h"
#include "src/boleto/classes/gbCob409.h"
#include "src/boleto/classes/gbCob422.h"
#include "src/boleto/classes/gbCob453.h"
#include "src/boleto/classes/gbCob457.h"
#include "src/boleto/classes/gbCob479.h"
#include "src/boleto/classes/gbCob653.h"
#include "src/boleto/classes/gbCob745.h"
#include "src/boleto/classes/gbCob748.h"
#include "src/boleto/classes/gbCob756.h"

namespace {

template <class T>
TgbFabricaBanco gbFabrica()
{
    return [] { return std::unique_ptr<TgbBancoClasse>(std::make_unique<T>()); };
}

}  // namespace

std::vector<std::pair<QString, TgbFabricaBanco>> ClassesBancosNativos()
{
    return {
        {QStringLiteral("TgbBanco001"), gbFabrica<TgbBanco001>()},
        {QStringLiteral("TgbBanco004"), gbFabrica<TgbBanco004>()},
        {QStringLiteral("TgbBanco021"), gbFabrica<TgbBanco021>()},
        {QStringLiteral("TgbBanco033"), gbFabrica<TgbBanco033>()},
        {QStringLiteral("TgbBanco104"), gbFabrica<TgbBanco104>()},
        {QStringLiteral("TgbBanco212"), gbFabrica<TgbBanco212>()},
        {QStringLiteral("TgbBanco224"), gbFabrica<TgbBanco224>()},
        {QStringLiteral("TgbBanco246"), gbFabrica<TgbBanco246>()},
        {QStringLiteral("TgbBanco604"), gbFabrica<TgbBanco604>()},
        {QStringLiteral("TgbBanco643"), gbFabrica<TgbBanco643>()},
        {QStringLiteral("TgbBanco707"), gbFabrica<TgbBanco707>()},
        {QStringLiteral("TgbBanco237"), gbFabrica<TgbBanco237>()},
        {QStringLiteral("TgbBanco275"), gbFabrica<TgbBanco275>()},
        {QStringLiteral("TgbBanco329"), gbFabrica<TgbBanco329>()},
        {QStringLiteral("TgbBanco341"), gbFabrica<TgbBanco341>()},
        {QStringLiteral("TgbBanco347"), gbFabrica<TgbBanco347>()},
        {QStringLiteral("TgbBanco356"), gbFabrica<TgbBanco356>()},
        {QStringLiteral("TgbBanco399"), gbFabrica<TgbBanco399>()},
        {QStringLiteral("TgbBanco409"), gbFabrica<TgbBanco409>()},
        {QStringLiteral("TgbBanco422"), gbFabrica<TgbBanco422>()},
        {QStringLiteral("TgbBanco453"), gbFabrica<TgbBanco453>()},
        {QStringLiteral("TgbBanco457"), gbFabrica<TgbBanco457>()},
        {QStringLiteral("TgbBanco479"), gbFabrica<TgbBanco479>()},
        {QStringLiteral("TgbBanco653"), gbFabrica<TgbBanco653>()},
        {QStringLiteral("TgbBanco745"), gbFabrica<TgbBanco745>()},
        {QStringLiteral("TgbBanco748"), gbFabrica<TgbBanco748>()},
        {QStringLiteral("TgbBanco756"), gbFabrica<TgbBanco756>()},
    };
}
