#include "bank/ArBankaOdemeListesi.h"

#include <QDate>

#include "bank/ArBankaListesi.h"
#include "bank/KrmBankaListeleri.h"
#include "engine/KesintiSabitleri.h"
#include "common/Metinler.h"
#include "common/Okuyucular.h"
#include "reporting/SayfaAyarlari.h"

namespace Banka {

using MGenel::NullToCurrency;
using MGenel::NullToTrimmedString;
using mvx::grid::Sheet;

OdemeListesiBaskisi OdemeListesiBaskisi::donemden(const Donem& donem) {
  OdemeListesiBaskisi b;
  b.ay = donem.Ay;
  b.yil = donem.yil();
  b.tarih = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
  mvx::db::Cursor c = donem.BordroDb.query(
      QStringLiteral("SELECT Sb_Mutemet_Adi, Sb_Mutemet_Soyadi, Sb_Mutemet_Unvani, Sb_Tahakkuk_Adi, "
                     "Sb_Tahakkuk_Soyadi, Sb_Tahakkuk_Unvani, Sb_Ita_Adi_Soyadi, Sb_Ita_Unvani, Sb_Saymanlik_Adi, "
                     "Sb_Saymanlik_Unvani FROM Sabit_Bilgiler WHERE Sb_Ay = ?"),
      {donem.Ay});
  if (c.next()) {
    const auto m = [&c](int i) { return NullToTrimmedString(c.value(i)); };
    b.mutemetAdi = m(0) + u' ' + m(1);
    b.mutemetUnvani = m(2);
    b.tahakkukAdi = m(3) + u' ' + m(4);
    b.tahakkukUnvani = m(5);
    b.itaAmiriAdi = m(6);
    b.itaAmiriUnvani = m(7);
    b.malMuduru = m(8);
    b.malMuduruUnvani = m(9);
  }
  return b;
}

namespace {

const QString kToplamAlanlari[] = {QStringLiteral("fldTEleGecen"), QStringLiteral("fldTOgi"),
                                   QStringLiteral("fldTNetTutar")};
const QString kTutarAlanlari[] = {QStringLiteral("fldEleGecen"), QStringLiteral("fldOgi"),
                                  QStringLiteral("fldNetTutar")};
constexpr int kSol = 30;
constexpr int kSatirYuksekligi = 300;

std::vector<Kolon> odemeKolonlari() {
  return {
      {QStringLiteral("Label1"), QStringLiteral("Sr. No."), QStringLiteral("Field1"), 360},
      {QStringLiteral("Label2"), QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2130},
      {QStringLiteral("Label3"), QStringLiteral("Kurum Vergi Sicil No"), QStringLiteral("fldVergiNo"), 930},
      {QStringLiteral("Label4"), QStringLiteral("Banka Saymanlik No"), QStringLiteral("fldBankaSaymanlikNo"), 750},
      {QStringLiteral("Label5"), QStringLiteral("Şube Kodu/Hesap No"), QStringLiteral("fldBankaSubeKodu"), 2235},
      {QStringLiteral("Label6"), QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("fldBankaAdi"), 2220},
      {QStringLiteral("Label7"), QStringLiteral("Bordro EleGeçen"), QStringLiteral("fldEleGecen"), 810, true},
      {QStringLiteral("Label8"), QStringLiteral("Özel Gider İndirimi"), QStringLiteral("fldOgi"), 780, true},
      {QStringLiteral("Label9"), QStringLiteral("Net Elegeçen"), QStringLiteral("fldNetTutar"), 810, true},
  };
}

std::vector<Kolon> isBankasiKolonlari() {
  return {
      {QStringLiteral("Label1"), QStringLiteral("Sr. No."), QStringLiteral("Field1"), 366},
      {QStringLiteral("Label2"), QStringLiteral("Kurum Adı"), QStringLiteral("fldKurumAdi"), 2739},
      {QStringLiteral("Label5"), QStringLiteral("Şube Kodu/Hesap No"), QStringLiteral("fldBankaSubeKodu"), 1680},
      {QStringLiteral("Label6"), QStringLiteral("Banka Adı ve Şubesi"), QStringLiteral("fldBankaAdi"), 2910},
      {QStringLiteral("Label7"), QStringLiteral("Bordro EleGeçen"), QStringLiteral("fldEleGecen"), 1185, true},
      {QStringLiteral("Label8"), QStringLiteral("Özel Gider İndirimi"), QStringLiteral("fldOgi"), 975, true},
      {QStringLiteral("Label9"), QStringLiteral("Net Elegeçen"), QStringLiteral("fldNetTutar"), 1185, true},
  };
}

int genislik(const std::vector<Kolon>& kolonlar) {
  int w = 0;
  for (const Kolon& k : kolonlar) w += k.genislik;
  return w;
}

}  // namespace

ArBankaOdemeListesi::ArBankaOdemeListesi(const Sheet& vspBilgi, const OdemeListesiBaskisi& baski)
    : ArBankaOdemeListesi(QStringLiteral("ArBankaOdemeListesi"), vspBilgi, baski,
                          {oKurumAdi, oSubeHesap, oBankaAdi, oNet, oAgi, oToplam, oVergiNo, oSaymanlikKodu},
                          odemeKolonlari()) {}

ArIsBankasiOdemeListesi::ArIsBankasiOdemeListesi(const Sheet& vspKurumBilgi, const OdemeListesiBaskisi& baski)
    : ArBankaOdemeListesi(QStringLiteral("ArIsBankasiOdemeListesi"), vspKurumBilgi, baski,
                          {2, 13, 14, 7, 10, 12, 0, 0}, isBankasiKolonlari()) {}

ArBankaOdemeListesi::ArBankaOdemeListesi(const QString& ad, const Sheet& tablo, const OdemeListesiBaskisi& baski,
                                         const Sutunlar& sutunlar, const std::vector<Kolon>& kolonlar)
    : BankaRaporu(ad, QStringLiteral("Banka_Odeme_Listesi")), tablo_(tablo), baski_(baski), sutunlar_(sutunlar) {
  tabloyuOku(&tablo_);
  setGrupSatirSayisi(kGrupSatiri);
  title = QStringLiteral("BANKA ÖDEME LİSTESİ");
  // A4, portrait, margins top 500, bottom 0, left 500, right 100.
  for (rpt::PageSettings* p : {&page(), static_cast<rpt::PageSettings*>(&printer())}) {
    p->paperSize = rpt::A4;
    p->orientation = rpt::Orientation::Portrait;
    p->margins = {500, 100, 500, 0};
  }
  const int sag = kSol + genislik(kolonlar);

  rpt::Section& ph = pageHeader();
  alan(ph, QStringLiteral("TxtTarih"), {kSol, 60, 3000, 260}, 9).font.bold = true;
  etiket(ph, QStringLiteral("lblListName"), {3100, 0, sag - 6200, 380}, QStringLiteral("BANKA ÖDEME LİSTESİ"), 13,
         true, rpt::HAlign::Center);
  etiket(ph, QStringLiteral("Label10"), {sag - 2000, 60, 900, 260}, QStringLiteral("Sayfa :"), 9, true,
         rpt::HAlign::Right);
  alan(ph, QStringLiteral("TxtPagecount"), {sag - 1100, 60, 1100, 260}, 9).summaryType = rpt::SummaryType::PageNumber;
  // A line holds an institution's name of 40 capitals on two lines at 6 points and more, and 42
  // such lines still make a page: the names take two lines of the line's height, never more.
  kolonlariEkle(ph, kSol, 520, 540, detail(), kSatirYuksekligi, kolonlar);
  ph.height = 1060;
  for (const QString& k : {QStringLiteral("fldKurumAdi"), QStringLiteral("fldBankaAdi")}) {
    rpt::Control& c = ctl(k);
    c.wordWrap = true;
    c.canGrow = false;
  }
  detail().height = kSatirYuksekligi;

  auto [gh, gf] = sayfaGrubuEkle();
  gh.height = 0;
  gf.height = 280;
  int ilkTutar = kSol;
  for (const Kolon& k : kolonlar) {
    if (k.tutar) break;
    ilkTutar += k.genislik;
  }
  etiket(gf, QStringLiteral("Label11"), {kSol, 0, ilkTutar - kSol, 280}, QStringLiteral("Satır Toplamları"), 8, true,
         rpt::HAlign::Right)
      .vAlign = rpt::VAlign::Middle;
  toplamAlanlari(gf, 0, 280, kolonlar, {std::begin(kToplamAlanlari), std::end(kToplamAlanlari)}, kSol);

  rpt::Section& rf = reportFooter();
  rf.height = 1500;
  etiket(rf, QStringLiteral("Label12"), {kSol, 120, 1700, 240}, QStringLiteral("KURUM SAYISI :"), 8, true);
  alan(rf, QStringLiteral("TxtKurumSayisi"), {kSol + 1700, 120, 900, 240}, 8);
  etiket(rf, QStringLiteral("Label13"), {kSol, 420, 5000, 240}, QStringLiteral("Bordro Kayıtları ve ita tutarına uygundur."),
         8);
  alan(rf, QStringLiteral("TxtTarih2"), {sag - 1800, 420, 1800, 240}, 8, rpt::HAlign::Right);
  const struct {
    const char* baslik;
    const char* ad;
    const char* unvan;
  } imzalar[] = {{"Düzenleyen", "TxtMutemetAdi", "TxtMutemetUnvani"},
                 {"Tahakkuk Memuru", "TxtTahakkukMemuru", "TxtTahakkukUnvani"},
                 {"İta Amiri", "txtIta_Amiri_Adi", "txtIta_Amiri_Unvani"},
                 {"Saymanlık", "TxtMalMuduru", "TxtMalMuduruUnvani"}};
  const int w = (sag - kSol) / 4;
  for (int i = 0; i < 4; ++i) {
    const int x = kSol + i * w;
    etiket(rf, QStringLiteral("Label%1").arg(14 + i), {x, 800, w, 220}, QString::fromUtf8(imzalar[i].baslik), 8, true,
           rpt::HAlign::Center);
    alan(rf, QString::fromLatin1(imzalar[i].ad), {x, 1020, w, 220}, 8, rpt::HAlign::Center).wordWrap = false;
    alan(rf, QString::fromLatin1(imzalar[i].unvan), {x, 1240, w, 220}, 8, rpt::HAlign::Center).wordWrap = false;
  }

  detail().onAfterPrint = [this] {
    addTocEntry(ctl(QStringLiteral("fldKurumAdi")).text);
    for (size_t i = 0; i < toplam_.size(); ++i) toplam_[i] += satirTutari_[i];
  };
  gf.onFormat = [this] {
    for (size_t i = 0; i < toplam_.size(); ++i) ctl(kToplamAlanlari[i]).text = tutarMetni(toplam_[i]);
  };
  rf.onFormat = [this] { ctl(QStringLiteral("TxtKurumSayisi")).text = QString::number(basilanSayisi()); };
}

void ArBankaOdemeListesi::listeBasladi() {
  SayfaAyarlariniUygula(*this);
  toplam_ = {};
  satirTutari_ = {};
  ctl(QStringLiteral("TxtTarih")).text =
      QStringLiteral("Tarih : ") + Module_Ortak::AyAdiGetir(baski_.ay) + u' ' + QString::number(baski_.yil);
  ctl(QStringLiteral("TxtTarih2")).text = baski_.tarih;
  ctl(QStringLiteral("fldOgi")).text.clear();
  ctl(QStringLiteral("TxtKurumSayisi")).text.clear();
  // The allowance is named only for the years that paid it.
  ctl(QStringLiteral("Label8")).text =
      baski_.yil < Hesaplama::kAgiKalkisYili ? QStringLiteral("Özel Gider İndirimi") : QString();
  const std::pair<const char*, const QString*> imzalar[] = {
      {"TxtMutemetAdi", &baski_.mutemetAdi},         {"TxtMutemetUnvani", &baski_.mutemetUnvani},
      {"TxtTahakkukMemuru", &baski_.tahakkukAdi},    {"TxtTahakkukUnvani", &baski_.tahakkukUnvani},
      {"txtIta_Amiri_Adi", &baski_.itaAmiriAdi},     {"txtIta_Amiri_Unvani", &baski_.itaAmiriUnvani},
      {"TxtMalMuduru", &baski_.malMuduru},           {"TxtMalMuduruUnvani", &baski_.malMuduruUnvani}};
  for (const auto& [ad, deger] : imzalar) ctl(QString::fromLatin1(ad)).text = deger->trimmed();
  for (const QString& ad : kToplamAlanlari) ctl(ad).text.clear();
}

bool ArBankaOdemeListesi::satirDoldur(int r) {
  ctl(QStringLiteral("Field1")).text = QString::number(basilanSayisi() + 1);
  ctl(QStringLiteral("fldKurumAdi")).text = tablo_.text(r, sutunlar_.kurumAdi);
  ctl(QStringLiteral("fldBankaSubeKodu")).text = tablo_.text(r, sutunlar_.subeHesap);
  ctl(QStringLiteral("fldBankaAdi")).text = tablo_.text(r, sutunlar_.bankaAdi);
  if (sutunlar_.vergiNo) ctl(QStringLiteral("fldVergiNo")).text = tablo_.text(r, sutunlar_.vergiNo);
  if (sutunlar_.saymanlik) ctl(QStringLiteral("fldBankaSaymanlikNo")).text = tablo_.text(r, sutunlar_.saymanlik);
  const int tutarlar[] = {sutunlar_.eleGecen, sutunlar_.ogi, sutunlar_.net};
  for (size_t i = 0; i < 3; ++i) {
    satirTutari_[i] = NullToCurrency(tablo_.text(r, tutarlar[i]));
    ctl(kTutarAlanlari[i]).text = tutarMetni(satirTutari_[i]);
  }
  return true;
}

}  // namespace Banka
