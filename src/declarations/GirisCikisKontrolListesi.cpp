/*
 * Lays out a landscape list of checked persons once in the constructor, then feeds it a row at a
 * time. One column table drives both the header labels and the detail boxes, and fetchData finds
 * those boxes again by name, so a renamed control must change in the table and in the methods that
 * fill it. The two filter flags and the row counter are the only state the fetch depends on;
 * reportStart rewinds that counter before the first row is asked for.
 */
#include "declarations/GirisCikisKontrolListesi.h"

#include "declarations/BildirgeOrtak.h"
#include "reporting/Active_Report_Ayar.h"

namespace {

constexpr rpt::Twips kKontrolGenisligi = 16838 - 700 - 500;  // landscape A4 inside the margins
constexpr rpt::Twips kKontrolSatiri = 270;

struct KontrolSutunu {
  const char* baslikAdi;
  const char16_t* baslik;
  const char* alan;
  rpt::Twips x, w;
};
// Each x is the sum of the widths before it (0, 1700, 5100, 6600, ...), so a changed width moves
// every later x. The last column takes the rest: 15638 - 13700 = 1938 twips.
const KontrolSutunu kKontrolSutunlari[] = {
    {"Field16", u"Öğrenci Numarası", "TXT_OGRNO", 0, 1700},
    {"Field17", u"Adı Soyadı", "TXT_ADI", 1700, 3400},
    {"Field21", u"T.C. Kimlik No", "TXT_TKIMLIK_NO", 5100, 1500},
    {"Field22", u"Sınıfı", "TXT_SINIFI", 6600, 900},
    {"Field24", u"Alanı / Dalı", "TXT_ALAN_DAL", 7500, 3200},
    {"FLD_TARIH_BASLIK", u"İşten Çıkış Tarihi", "TXT_TARIH", 10700, 1600},
    {"Field19", u"Evrak Tarihi", "TXT_EVRAK_TARIHI", 12300, 1400},
    {"Field20", u"Evrak Sayısı", "TXT_EVRAK_SAYISI", 13700, kKontrolGenisligi - 13700},
};

using Bildirge::ortak::yazi;

}  // namespace

QString Act_GirisCikisKontrolListesi::Baslik(bool giris) {
  return giris ? QStringLiteral("İŞE GİRİŞ KONTROL LİSTESİ") : QStringLiteral("İŞTEN ÇIKIŞ KONTROL LİSTESİ");
}

Act_GirisCikisKontrolListesi::Act_GirisCikisKontrolListesi(const QList<Bildirge::KontrolSatiri>& satirlar, bool giris,
                                                           bool bulunanlar, bool bulunmayanlar, QObject* parent)
    : rpt::Report(QStringLiteral("Act_GirisCikisKontrolListesi"), parent),
      satirlar_(satirlar),
      giris_(giris),
      bulunanlar_(bulunanlar),
      bulunmayanlar_(bulunmayanlar) {
  title = Baslik(giris);
  page().paperSize = rpt::A4;
  page().orientation = rpt::Orientation::Landscape;
  page().margins = {700, 500, 500, 400};
  Active_Report_Ayar::AR_SetupViewer(*this);

  rpt::Section& ust = pageHeader();
  ust.height = 1000;
  // The text given here is a placeholder; reportStart replaces it with the entry or exit title.
  rpt::Control& baslik =
      ust.addLabel(QStringLiteral("LBL_BASLIK"), {0, 0, kKontrolGenisligi, 400}, QStringLiteral(" ÖĞRENCİ LİSTESİ"));
  baslik.font = yazi(13, true);
  baslik.hAlign = rpt::HAlign::Center;
  for (const KontrolSutunu& s : kKontrolSutunlari) {
    rpt::Control& b = ust.addLabel(QString::fromLatin1(s.baslikAdi), {s.x, 600, s.w, kKontrolSatiri}, QString::fromUtf16(s.baslik));
    b.font = yazi(9, true);
  }
  ust.addLine(QStringLiteral("LinBaslik"), {0, 920}, {kKontrolGenisligi, 920});

  // The group header's two boxes are not filled for personnel.
  rpt::Section& grup = addGroup(QStringLiteral("GroupHeader1"), QStringLiteral("GroupFooter1")).first;
  grup.height = 0;
  grup.addText(QStringLiteral("FLD_ISLETME"), {0, 0, 6000, 0});
  grup.addText(QStringLiteral("FLD_SINIF"), {6000, 0, 3000, 0});

  rpt::Section& satir = detail();
  satir.height = kKontrolSatiri;
  for (const KontrolSutunu& s : kKontrolSutunlari) satir.addText(QString::fromLatin1(s.alan), {s.x, 0, s.w, kKontrolSatiri}).font = yazi(9);
  setDataMode(rpt::DataMode::Unbound);
}

void Act_GirisCikisKontrolListesi::reportStart() {
  ctl(QStringLiteral("LBL_BASLIK")).text = Baslik(giris_);
  // The column table carries the exit wording, so an entry list needs its own heading set here.
  ctl(QStringLiteral("FLD_TARIH_BASLIK")).text =
      giris_ ? QStringLiteral("İşe Giriş Tarihi") : QStringLiteral("İşten Çıkış Tarihi");
  // Back to the first row, so that a second run of the same report does not start at the end.
  sira_ = 0;
}

// Delivers one row a call: the counter moves past skipped rows too, and eof is set only when no
// row is left.
void Act_GirisCikisKontrolListesi::fetchData(bool& eof) {
  // Each row keeps whether SGK had its record: the filters ask that, not whether a date is there
  // (a person not found still carries his own date).
  while (sira_ < satirlar_.size()) {
    const Bildirge::KontrolSatiri& s = satirlar_.at(sira_++);
    // The row's flag picks which filter decides. With both filters off every row is skipped and
    // the first call already ends the report.
    if (!(s.bulundu ? bulunanlar_ : bulunmayanlar_)) continue;
    ctl(QStringLiteral("TXT_OGRNO")).text = s.no.trimmed();
    ctl(QStringLiteral("TXT_ADI")).text = s.adi.trimmed() + u' ' + s.soyadi.trimmed();
    ctl(QStringLiteral("TXT_SINIFI")).text = s.sinif.trimmed();
    // The slash is written even when both parts are empty, so such a row shows "/" alone.
    ctl(QStringLiteral("TXT_ALAN_DAL")).text = s.alan.trimmed() + u'/' + s.dal.trimmed();
    ctl(QStringLiteral("TXT_TKIMLIK_NO")).text = s.tcKimlikNo;
    ctl(QStringLiteral("TXT_TARIH")).text = s.tarih;
    ctl(QStringLiteral("TXT_EVRAK_TARIHI")).text = s.evrakTarihi;
    ctl(QStringLiteral("TXT_EVRAK_SAYISI")).text = s.evrakSayisi;
    return;
  }
  eof = true;
}

void Act_GirisCikisKontrolListesi::reportEnd() { Active_Report_Ayar::AR_MarkFinished(*this); }

void Act_GirisCikisKontrolListesi::toolbarClick(rpt::Tool& tool) {
  Active_Report_Ayar::AR_ToolbarClick(*this, tool, QStringLiteral("IseGirisCikisListesi"));
}
