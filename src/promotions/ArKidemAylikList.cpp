#include "promotions/ArKidemAylikList.h"

#include "common/Okuyucular.h"
#include "engine/MotorOkuyuculari.h"
#include "platform/text/NumberFormat.h"
#include "promotions/KidemListesi.h"

namespace {

using K = Terfi::KidemListesi;

TabloluListe::Tasarim kidemTasarimi() {
  const auto orta = rpt::HAlign::Center, sag = rpt::HAlign::Right, sol = rpt::HAlign::Left;
  TabloluListe::Tasarim t = TabloluListe::KesintiTasarimi();
  t.ad = QStringLiteral("ArKidemAylikList");
  t.baslik = QStringLiteral("KIDEM AYLIĞI LİSTESİ");
  t.pencereBasligi = QStringLiteral(" KIDEM AYLIK LİSTESİ");
  t.aktarmaAdi = QStringLiteral("Kidem_Aylik_Listesi");
  t.grupSatirSayisi = K::kGrupSatiri;
  t.kenarlar = {1440, 500, 1440, 0};
  t.sutunlar = {
      {QStringLiteral("Sr. No."), QStringLiteral("Field1"), 500, orta, QString(), QStringLiteral("lblSrNo")},
      {QStringLiteral("Vergi No"), QStringLiteral("txtPer_Say_No"), 1200, orta, QString(), QStringLiteral("lblVergiNo")},
      {QStringLiteral("Adı   Soyadı"), QStringLiteral("Field2"), 2900, sol, QString(), QStringLiteral("lblAdSoyad")},
      {QStringLiteral("Göreve Baş. Tarihi"), QStringLiteral("Field5"), 1200, orta, QString(),
       QStringLiteral("lblBaslama")},
      {QStringLiteral("Hizmet Süresi (Yıl/Ay)"), QStringLiteral("Field39"), 1100, orta, QString(),
       QStringLiteral("lblHizmet")},
      {QStringLiteral("Kıdem Gösterge"), QStringLiteral("Field40"), 1000, sag, QStringLiteral("Field42"),
       QStringLiteral("lblGosterge"), /*sayi=*/true},
      {QStringLiteral("Maaş Katsayısı"), QStringLiteral("Field41"), 1100, sag, QString(), QStringLiteral("lblKatsayi")},
      {QStringLiteral("Tutar"), QStringLiteral("Field9"), 1300, sag, QStringLiteral("Field18"), QStringLiteral("lblTutar")},
  };
  t.toplamBasligi = QStringLiteral("TOPLAM....:");
  t.tarihAyirici = QStringLiteral("/");
  t.sayfaAltligiAlanlari = {QStringLiteral("Field30"), QStringLiteral("Field35"), QStringLiteral("Field44"),
                            QStringLiteral("Field45")};
  t.icindekilerAlani = QStringLiteral("Field2");
  return t;
}

}  // namespace

ArKidemAylikList::ArKidemAylikList(const Terfi::KidemListesi& liste, QObject* parent)
    : ArTabloluListe(kidemTasarimi(), liste.donem(), liste.personel(), liste.onaylar(), K::kSec), liste_(liste) {
  setParent(parent);
  printer().documentName = QStringLiteral("Maliye Listesi");
  // The indicator total prints empty while it is 0.
  rpt::Section& gf = *section(QStringLiteral("GroupFooter1"));
  gf.onFormat = [this, toplamlar = gf.onFormat] {
    if (toplamlar) toplamlar();
    rpt::Control& c = ctl(QStringLiteral("Field42"));
    if (c.text == u"0") c.text.clear();
  };
}

void ArKidemAylikList::baslat() {
  katsayi_ = 0;
  puan_ = 0;
  mvx::db::Cursor c = donem().BordroDb.query(
      QStringLiteral("SELECT Sb_Maas_Katsayisi, Sb_Kidem_Aylik_Puani FROM Sabit_Bilgiler WHERE Sb_Ay = ? ORDER BY rowid"),
      {donem().Ay});
  if (c.next()) {
    katsayi_ = MGenel::NullToDouble(c.value(0));
    puan_ = MGenel::NullToCurrency(c.value(1)).toLongBankers();
  }
}

bool ArKidemAylikList::doldur(int satir) {
  const mvx::grid::Sheet& s = tablo();
  const qint32 no = s.text(satir, K::kNo).toInt();
  const Para tutar = liste_.tutar(no);
  if (tutar.isZero()) return false;
  int yil = 0, ay = 0;
  QString giris;
  mvx::db::Cursor c = donem().BordroDb.query(
      QStringLiteral("SELECT Per_KidemYili, Per_KidemAy, Per_Ise_Ilk_Giris_Tarihi FROM Personel_Genel "
                     "WHERE Per_Sira_No = ? AND Per_Ay = ? ORDER BY rowid"),
      {no, donem().Ay});
  if (c.next()) {
    yil = int(MGenel::NullToCurrency(c.value(0)).toLongBankers());
    ay = int(MGenel::NullToCurrency(c.value(1)).toLongBankers());
    if (const std::optional<QDate> d = mvx::common::degerTarih(c.value(2)); d && d->isValid())
      giris = d->toString(QStringLiteral("dd.MM.yyyy"));
  }
  const qint64 gosterge = qint64(liste_.gostergeYili(satir, yil)) * puan_;
  yaz(QStringLiteral("Field1"), QString::number(basilanSayisi() + 1));
  yaz(QStringLiteral("txtPer_Say_No"), s.text(satir, K::kVergiNo).trimmed());
  yaz(QStringLiteral("Field2"), s.text(satir, K::kAdSoyad));
  yaz(QStringLiteral("Field5"), giris);
  yaz(QStringLiteral("Field39"), QStringLiteral("%1/%2").arg(yil).arg(ay));
  yaz(QStringLiteral("Field40"), gosterge == 0 ? QString() : QString::number(gosterge));
  yaz(QStringLiteral("Field41"), mvx::text::formatNumber(katsayi_, u"0.000000"));
  tutarYaz(QStringLiteral("Field9"), tutar);
  return true;
}
