#include "deductions/ekran/YillikEmekliBordrosu.h"

#include <QVariantMap>

#include "common/ekran/Komut.h"
#include "shell/EkranAcici.h"
#include "shell/EkranKaydi.h"

namespace YillikEmekliBordrosu {

bool Var() { return Ekranlar::Kayitli(kFormAdi); }

QVariantMap Ozellikler(const Istek& istek) {
  QVariantList kisiler;
  for (const Kisi& k : istek.kisiler)
    kisiler << QVariantMap{{QStringLiteral("No"), k.no},
                           {QStringLiteral("Adi"), k.adi},
                           {QStringLiteral("Gorevi"), k.gorevi},
                           {QStringLiteral("TcKimlikNo"), k.tcKimlikNo}};
  QVariantMap o{{QStringLiteral("Personeller"), kisiler},
                {QStringLiteral("Kusak"), istek.kusak},
                {QStringLiteral("Chk_Maas"), istek.maas},
                {QStringLiteral("Chk_Kistel"), istek.kistel},
                {QStringLiteral("chk_Terfi"), istek.terfi},
                {QStringLiteral("Chk_Fark"), istek.fark},
                {QStringLiteral("chkBagimsizEmekli"), istek.bagimsiz},
                {QStringLiteral("TumFarklar"), true},
                {QStringLiteral("Yazdir"), true}};
  if (istek.a4) o.insert(QStringLiteral("optA4"), *istek.a4);
  return o;
}

void Yazdir(const Istek& istek, const EkranHaklari& haklar, QWidget* sahip) {
  if (!Var()) return;
  EkranHaklari h = haklar;
  h.acilanFormAdi = kFormAdi;
  Komut::Calistir(kFormAdi + QStringLiteral(":Yazdir_Click"),
                  [&] { Kabuk::EkranAc(kFormAdi, Ozellikler(istek), h, true, sahip); }, Komut::HataDavranisi::Uyari,
                  sahip);
}

}  // namespace YillikEmekliBordrosu
