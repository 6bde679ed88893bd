#include "declarations/OgrenciProgrami.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QUuid>
#include <algorithm>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "common/SemaNesneleri.h"
#include "declarations/BirlesikBeyanname.h"
#include "declarations/mdbreader/MdbReaderProtocol.h"
#include "declarations/SgkListeleri.h"
#include "platform/db/Database.h"
#include "platform/grid/GridFile.h"
#include "platform/helper/HelperProgram.h"
#include "platform/io/LineFile.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Turkish.h"


namespace Bildirge {

namespace {

const QString kOgrenciRutini = QStringLiteral("OkullariDoldur");

QString metinOku(const QVariant& v) { return MGenel::NullToTrimmedString(v); }
// A number of a student database: numbers as they are; text in the C form (libmdb writes "12.5").
double sayiOku(const QVariant& v) {
  if (v.typeId() == QMetaType::QString) return v.toString().trimmed().toDouble();
  return v.toDouble();
}
int tamsayiOku(const QVariant& v) { return int(std::llround(sayiOku(v))); }

// ---- Jet through the reader program ----------------------------------------------------------

// The longest the student-database reader may take before its file is held unreadable.
constexpr int kJetOkumaSiniriMs = 120'000;

// libmdb reads the file in the reader program mvx_mdb_reader (mdbreader/MdbReaderProtocol.h); its
// crash, hang, error exit or a stream that is not whole is a file that cannot be read.
class Jet : public VeriDosyasi {
 public:
  explicit Jet(const QString& yol) : yol_(QFileInfo(yol).absoluteFilePath()) {
    const mvx::io::HelperRun r = calistir({yol_});
    qint32 durum = -1;
    *r.stream >> durum;
    if (!r.ends(*r.stream) || durum != qint32(mdbreader::MdbStatus::Ok)) throw okunamadi();
  }

  std::optional<Tablo> tablo(const QString& ad) override {
    const mvx::io::HelperRun r = calistir({yol_, ad});
    QDataStream& s = *r.stream;
    qint32 durum = -1, satirSayisi = -1;
    Tablo sonuc;
    s >> durum;
    if (!liste(s, sonuc.sutunlar)) throw okunamadi();
    s >> satirSayisi;
    // Every count the answer gives is held to what the answer holds: a row takes at least its
    // count, an item at least its type, so nothing is made room for that is not there.
    if (s.status() != QDataStream::Ok || satirSayisi < 0 || !sigar(s, quint32(satirSayisi), 4)) throw okunamadi();
    for (qint32 i = 0; i < satirSayisi && s.status() == QDataStream::Ok; ++i) {
      QVariantList satir;
      if (!liste(s, satir) || satir.size() != sonuc.sutunlar.size()) throw okunamadi();
      sonuc.satirlar.append(std::move(satir));
    }
    if (!r.ends(s)) throw okunamadi();
    if (durum == qint32(mdbreader::MdbStatus::NoTable)) return std::nullopt;
    if (durum != qint32(mdbreader::MdbStatus::Ok)) throw okunamadi();
    return sonuc;
  }

 private:
  static bool sigar(const QDataStream& s, quint32 n, qint64 enAz) {
    return s.device() && qint64(n) * enAz <= s.device()->bytesAvailable();
  }
  // A list of the answer read item by item, its count held to what the answer holds.
  template <class T>
  static bool liste(QDataStream& s, QList<T>& l) {
    quint32 n = 0;
    s >> n;
    if (s.status() != QDataStream::Ok || !sigar(s, n, 4)) return false;
    l.clear();
    for (quint32 i = 0; i < n && s.status() == QDataStream::Ok; ++i) {
      T v;
      s >> v;
      l.append(std::move(v));
    }
    return s.status() == QDataStream::Ok;
  }
  IsHatasi okunamadi() const {
    return IsHatasi(QStringLiteral("%1 dosyası okunamadı.").arg(QDir::toNativeSeparators(yol_)), kOgrenciRutini);
  }
  mvx::io::HelperRun calistir(const QStringList& argumanlar) const {
    mvx::io::HelperRun r = mvx::io::runHelper(QString::fromLatin1(mdbreader::kProgramName), argumanlar,
                                              mdbreader::kMdbReaderMagic, kJetOkumaSiniriMs);
    if (r.status != mvx::io::HelperStatus::Ok) throw okunamadi();
    return r;
  }
  QString yol_;
};

// ---- the SQLite twin ---------------------------------------------------------------------------

class Sqlite : public VeriDosyasi {
 public:
  explicit Sqlite(const QString& yol)
      : baglanti_(QStringLiteral("ogrenci_") + QUuid::createUuid().toString(QUuid::Id128)) {
    QString nesne;
    try {
      db_ = mvx::db::Database::open(baglanti_, yol, mvx::db::OpenMode::ReadOnly);
      nesne = genelmodule::YabanciNesne(db_);
    } catch (const std::exception&) {
      mvx::db::Database::close(baglanti_);
      throw IsHatasi(QStringLiteral("%1 dosyası okunamadı.").arg(QDir::toNativeSeparators(yol)), kOgrenciRutini);
    }
    // Another program's database is read for its rows only: one that would compute them is refused.
    if (!nesne.isEmpty()) {
      mvx::db::Database::close(baglanti_);
      throw IsHatasi(genelmodule::YabanciNesneMesaji(yol, nesne), kOgrenciRutini);
    }
  }
  ~Sqlite() override { mvx::db::Database::close(baglanti_); }

  std::optional<Tablo> tablo(const QString& ad) override {
    QString gercekAd;
    for (mvx::db::Cursor c = db_.query(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")); c.next();)
      if (c.value(0).toString().compare(ad, Qt::CaseInsensitive) == 0) gercekAd = c.value(0).toString();
    if (gercekAd.isEmpty()) return std::nullopt;
    Tablo t;
    mvx::db::Cursor c = db_.query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(gercekAd));
    for (int i = 0; i < c.columnCount(); ++i) t.sutunlar << c.columnName(i).toLower();
    while (c.next()) {
      QVariantList satir;
      for (int i = 0; i < t.sutunlar.size(); ++i) satir << c.value(i);
      t.satirlar.append(std::move(satir));
    }
    return t;
  }

 private:
  QString baglanti_;
  mvx::db::Database db_;
};

}  // namespace

QVariant Tablo::deger(int satir, const QString& ad) const {
  const int i = sutun(ad);
  return i < 0 ? QVariant() : satirlar.at(satir).value(i);
}

std::unique_ptr<VeriDosyasi> JetDosyasi(const QString& yol) { return std::make_unique<Jet>(yol); }
std::unique_ptr<VeriDosyasi> SqliteDosyasi(const QString& yol) { return std::make_unique<Sqlite>(yol); }

OgrenciProgrami::OgrenciProgrami(QString klasor, DosyaAcici acici)
    : klasor_(std::move(klasor)), acici_(std::move(acici)) {}

QString OgrenciProgrami::bul(const QString& klasor, const QString& ad) const {
  const QDir d(klasor);
  for (const QString& giris : d.entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot))
    if (giris.compare(ad, Qt::CaseInsensitive) == 0) return d.filePath(giris);
  return {};
}

std::optional<QString> OgrenciProgrami::aktifDersYili() const {
  const QString yol = bul(klasor_, QStringLiteral("AKTIF_DERS_YILI.INI"));
  if (yol.isEmpty()) return std::nullopt;
  const std::optional<QStringList> satirlar = mvx::io::readLines(yol);
  if (!satirlar || satirlar->isEmpty()) return std::nullopt;
  return satirlar->first().trimmed();
}

QList<OgrenciBelgeTuru> OgrenciProgrami::varsayilanBelgeTurleri() {
  const QString kanun = QStringLiteral("00000");
  return {{true, QStringLiteral("07"), QStringLiteral("Çırak Bakmakla Yükümlü"), kanun},
          {true, QStringLiteral("42"), QStringLiteral("Çırak Bakmakla Yükümlü Olmayan"), kanun},
          {true, QStringLiteral("49"), QStringLiteral("Staj Bakmakla Yükümlü"), kanun},
          {true, QStringLiteral("50"), QStringLiteral("Staj Bakmakla Yükümlü Olmayan"), kanun},
          {true, QStringLiteral("22"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü"), kanun},
          {true, QStringLiteral("43"), QStringLiteral("Yaz Stajı Bakmakla Yükümlü Olmayan"), kanun}};
}

QList<OgrenciBelgeTuru> OgrenciProgrami::belgeTurleri() const {
  const QString yol = bul(klasor_, QStringLiteral("BTKN.SS3"));
  if (yol.isEmpty()) return varsayilanBelgeTurleri();
  mvx::grid::Sheet s;
  if (mvx::grid::loadGridFile(yol, s) != mvx::grid::GridFileStatus::Ok || s.maxCols() < 4)
    return varsayilanBelgeTurleri();
  QList<OgrenciBelgeTuru> l;
  for (int r = 1; r <= s.maxRows(); ++r)
    l.append({true, s.text(r, 2).trimmed(), s.text(r, 3).trimmed(), s.text(r, 4).trimmed()});
  return l;
}

std::unique_ptr<VeriDosyasi> OgrenciProgrami::okulVeritabani(int okulNo, int yil) {
  const QString data = bul(klasor_, QStringLiteral("Data"));
  if (data.isEmpty()) return nullptr;
  const QString yol = bul(data, QStringLiteral("OG%1%2.MDB").arg(okulNo).arg(yil));
  if (yol.isEmpty()) return nullptr;
  return acici_(yol);
}

QList<OgrenciOkulu> OgrenciProgrami::okullar(const QString& dersYili, QList<AsgariUcretAyi>* aylar,
                                             QStringList* atlananlar) {
  QList<OgrenciOkulu> sonuc;
  const std::optional<int> yil = DersYiliBaslangici(dersYili);
  if (!yil) return sonuc;
  const QString kurumYolu = bul(klasor_, QStringLiteral("Kurum.mdb"));
  if (kurumYolu.isEmpty()) return sonuc;
  const std::unique_ptr<VeriDosyasi> kurum = acici_(kurumYolu);
  const std::optional<Tablo> sabit = kurum->tablo(QStringLiteral("BEYANNAME_SABIT"));
  if (!sabit || sabit->sutun(QStringLiteral("VERGI_DAIRESI_KODU")) < 0) return sonuc;
  const std::optional<Tablo> okullar = kurum->tablo(QStringLiteral("Okullar"));
  if (!okullar) return sonuc;
  struct Okul {
    int no;
    QString ad;
  };
  QList<Okul> liste;
  for (int r = 0; r < okullar->satirlar.size(); ++r)
    if (metinOku(okullar->deger(r, QStringLiteral("OkulDersYili"))) == dersYili)
      liste.append({tamsayiOku(okullar->deger(r, QStringLiteral("OkulNo"))), metinOku(okullar->deger(r, QStringLiteral("OkulAdi")))});
  std::stable_sort(liste.begin(), liste.end(), [](const Okul& a, const Okul& b) { return a.no < b.no; });

  for (const Okul& o : liste) {
    std::unique_ptr<VeriDosyasi> db;
    try {
      db = okulVeritabani(o.no, *yil);
    } catch (const std::exception& h) {
      if (atlananlar) atlananlar->append(QStringLiteral("%1 - %2: %3").arg(o.no).arg(o.ad, HataMetni(h)));
      continue;
    }
    if (!db) continue;
    OgrenciOkulu s{sonuc.isEmpty(), o.no, o.ad, QString(), 0};
    try {
      if (const std::optional<Tablo> sb = db->tablo(QStringLiteral("SABIT_BILGILER")); sb && !sb->satirlar.isEmpty()) {
        const QString araci = metinOku(sb->deger(0, QStringLiteral("SB_IsyeriAraciNo")));
        s.sicilNo = metinOku(sb->deger(0, QStringLiteral("sb_kurum_numarasi"))) + (araci.isEmpty() ? QStringLiteral("000") : araci);
        s.calismaAraligi = tamsayiOku(sb->deger(0, QStringLiteral("SB_CALISMA_ARALIGI")));
      }
      if (aylar && aylar->isEmpty())
        if (const std::optional<Tablo> au = db->tablo(QStringLiteral("AsgariUcret"))) {
          for (int r = 0; r < au->satirlar.size(); ++r)
            aylar->append({tamsayiOku(au->deger(r, QStringLiteral("AsgariUcret_Sira"))),
                           tamsayiOku(au->deger(r, QStringLiteral("AsgariUcret_YilKodu"))),
                           tamsayiOku(au->deger(r, QStringLiteral("AsgariUcret_AyKodu")))});
          std::stable_sort(aylar->begin(), aylar->end(),
                           [](const AsgariUcretAyi& a, const AsgariUcretAyi& b) { return a.sira < b.sira; });
        }
    } catch (const std::exception& h) {
      if (atlananlar) atlananlar->append(QStringLiteral("%1 - %2: %3").arg(o.no).arg(o.ad, HataMetni(h)));
      continue;
    }
    sonuc.append(s);
  }
  return sonuc;
}

std::optional<int> DersYiliBaslangici(const QString& dersYili) {
  static const QRegularExpression bicim(QStringLiteral("^([0-9]{4})-([0-9]{4})$"));
  const QRegularExpressionMatch m = bicim.match(dersYili.trimmed());
  if (!m.hasMatch()) return std::nullopt;
  return m.captured(1).toInt();
}

QStringList DersYillari(int baslangic) {
  QStringList l;
  for (int y = baslangic - 1; y <= baslangic + 1; ++y) l << QStringLiteral("%1-%2").arg(y).arg(y + 1);
  return l;
}

bool OgrenciSatirlariniEkle(VeriDosyasi& okul, const QString& belgeTuru, const QString& kanunNo, int okulNo,
                            const QString& sicilNo, int yil, int ay, int hizmetAy, int hizmetYil,
                            mvx::grid::Sheet& detay) {
  const std::optional<Tablo> sb = okul.tablo(QStringLiteral("SABIT_BILGILER"));
  if (!sb || sb->satirlar.isEmpty()) return false;
  const bool yazStaji = belgeTuru == u"22" || belgeTuru == u"43";
  const bool tescilBir = tamsayiOku(sb->deger(0, QStringLiteral("SB_Sgk_Tescil_Turu"))) == 1;
  if (yazStaji != tescilBir) return false;
  QString meslek = metinOku(sb->deger(0, QStringLiteral("SB_MeslekKodu")));
  if (meslek.isEmpty()) meslek = QStringLiteral("9901.02");

  // The classes of the kind's branch: 7 for the apprentices (07, 42), any other for the rest.
  const bool cirak = belgeTuru == u"07" || belgeTuru == u"42";
  QSet<QString> siniflar;
  if (const std::optional<Tablo> s = okul.tablo(QStringLiteral("Siniflar")))
    for (int r = 0; r < s->satirlar.size(); ++r)
      if ((tamsayiOku(s->deger(r, QStringLiteral("Sinif_Sigorta_Kolu"))) == 7) == cirak)
        siniflar.insert(metinOku(s->deger(r, QStringLiteral("Sinif_Kodu"))));
  if (siniflar.isEmpty()) return false;

  const std::optional<Tablo> ogr = okul.tablo(QStringLiteral("OgrenciBilgisi"));
  const std::optional<Tablo> sgk = okul.tablo(QStringLiteral("Ogrenci_SGK"));
  if (!ogr || !sgk) return false;
  const QString bakmakla = belgeTuru == u"22" || belgeTuru == u"07" || belgeTuru == u"49" ? QStringLiteral("1")
                                                                                          : QStringLiteral("0");
  QList<int> ogrenciler;
  for (int r = 0; r < ogr->satirlar.size(); ++r) {
    if (metinOku(ogr->deger(r, QStringLiteral("Ogr_SigortaYatmayacak"))) == u"E") continue;
    QString ktr = metinOku(ogr->deger(r, QStringLiteral("check_ktr")));
    if (ktr == u"1.0" || ktr == u"0.0") ktr = ktr.left(1);
    if (ktr != bakmakla) continue;
    if (!siniflar.contains(metinOku(ogr->deger(r, QStringLiteral("Ogr_Sinif"))))) continue;
    ogrenciler.append(r);
  }
  std::stable_sort(ogrenciler.begin(), ogrenciler.end(), [&](int a, int b) {
    const int c = mvx::text::compareTr(metinOku(ogr->deger(a, QStringLiteral("Ogr_Adi"))),
                                       metinOku(ogr->deger(b, QStringLiteral("Ogr_Adi"))));
    if (c != 0) return c < 0;
    return mvx::text::compareTr(metinOku(ogr->deger(a, QStringLiteral("Ogr_Soyadi"))),
                                metinOku(ogr->deger(b, QStringLiteral("Ogr_Soyadi")))) < 0;
  });

  const QStringList cikisNedenleri = IstenCikisNedenleri();
  const QStringList eksikNedenleri = EksikGunNedenleri();
  const auto gunAy = [](const QString& t) {
    return t.size() < 8 ? QString() : t.mid(6, 2) + u'.' + t.mid(4, 2);
  };
  int eklenen = 0;
  for (int o : ogrenciler) {
    const QString tc = metinOku(ogr->deger(o, QStringLiteral("Ogr_Mernis")));
    QList<int> kayitlar;
    for (int r = 0; r < sgk->satirlar.size(); ++r)
      if (metinOku(sgk->deger(r, QStringLiteral("TC_KIMLIK_NO"))) == tc &&
          tamsayiOku(sgk->deger(r, QStringLiteral("YIL"))) == yil && tamsayiOku(sgk->deger(r, QStringLiteral("AY"))) == ay)
        kayitlar.append(r);
    std::stable_sort(kayitlar.begin(), kayitlar.end(), [&](int a, int b) {
      const int c = QString::compare(metinOku(sgk->deger(a, QStringLiteral("ISE_GIRIS_TARIHI"))),
                                     metinOku(sgk->deger(b, QStringLiteral("ISE_GIRIS_TARIHI"))));
      if (c != 0) return c < 0;
      return mvx::text::compareTr(metinOku(sgk->deger(a, QStringLiteral("ISLETME_ADI"))),
                                  metinOku(sgk->deger(b, QStringLiteral("ISLETME_ADI")))) < 0;
    });
    for (int r : kayitlar) {
      const QString istirahat = metinOku(sgk->deger(r, QStringLiteral("ISTIRAHAT_SURESINDE_CALISMADI")));
      const Para ucret = Para::fromDoubleBankers(sayiOku(sgk->deger(r, QStringLiteral("AYLIK_UCRET"))));
      QString satir[kDetaySutunSayisi] = {
          QStringLiteral("1"),
          QString::number(okulNo),
          belgeTuru,
          metinOku(ogr->deger(o, QStringLiteral("Ogr_Numarasi"))),
          metinOku(sgk->deger(r, QStringLiteral("TC_KIMLIK_NO"))),
          metinOku(ogr->deger(o, QStringLiteral("Ogr_Adi"))),
          metinOku(ogr->deger(o, QStringLiteral("Ogr_Soyadi"))),
          gunAy(metinOku(sgk->deger(r, QStringLiteral("ISE_GIRIS_TARIHI")))),
          gunAy(metinOku(sgk->deger(r, QStringLiteral("ISTEN_CIKIS_TARIHI")))),
          KodluOge(cikisNedenleri, metinOku(sgk->deger(r, QStringLiteral("ISTEN_CIKIS_NEDENI")))),
          mvx::text::formatNumber(ucret, u"0.00"),
          QString(),
          QString::number(tamsayiOku(sgk->deger(r, QStringLiteral("SGK_GUNU")))),
          QString::number(tamsayiOku(sgk->deger(r, QStringLiteral("EKSIK_GUN_SAYISI")))),
          KodluOge(eksikNedenleri, metinOku(sgk->deger(r, QStringLiteral("EKSIK_GUN_NEDENI")))),
          istirahat == u"E" ? IstirahatCevaplari()[0] : istirahat == u"H" ? IstirahatCevaplari()[1] : QString(),
          QStringLiteral("0"),
          QStringLiteral("0"),
          QStringLiteral("0"),
          QString(),
          QStringLiteral("Öğrenci"),
          metinOku(ogr->deger(o, QStringLiteral("ogr_ssk_no"))),
          meslek,
          sicilNo,
          kanunNo,
          QString::number(hizmetAy),
          QString::number(hizmetYil),
      };
      detay.takeTexts(detay.appendRow(), 1, satir);
      ++eklenen;
    }
  }
  return eklenen > 0;
}

}  // namespace Bildirge
