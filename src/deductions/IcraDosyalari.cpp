#include "deductions/IcraDosyalari.h"

#include <QRegularExpression>
#include <cmath>

#include "common/Hata.h"
#include "common/Okuyucular.h"
#include "deductions/KesintiKaynaklari.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "platform/db/UnitOfWork.h"

namespace Icra {

namespace {

const QString kSutunlar = QStringLiteral(
    "Per_Sira_No, Per_Icra_No, Per_icraTipi, Per_secili, Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, "
    "Per_Karsi_Saymanlik_Kodu, Per_Toplam_Tutar, Per_KesilecekOran1, Per_KesilecekOran2, Per_Taahhut_Tutari, "
    "Per_Taksit_Sayisi, Per_Toplam_Kesilen, Per_Bu_Ay_Kesilen, Per_icraibanno, Per_icravergino");

// The file columns read as stored: numbers straight, texts trimmed; a value of another kind than
// its column's (a number typed into a text column, text in a number column) by the common readers.
Para tutar(const mvx::db::Statement& c, int i) {
  if (c.isNumber(i)) return Para::fromDoubleBankers(c.real(i));
  return MGenel::NullToCurrency(c.value(i));
}
int tamSayi(const mvx::db::Statement& c, int i) { return int(tutar(c, i).wholePart()); }
QString metin(const mvx::db::Statement& c, int i) {
  if (c.isNull(i)) return {};
  return MGenel::NullToTrimmedString(c.isNumber(i) ? c.value(i) : QVariant(c.text(i)));
}

Dosya dosyaOku(const mvx::db::Statement& c) {
  Dosya d;
  d.no = tamSayi(c, 1);
  d.tip = metin(c, 2);
  d.secili = metin(c, 3) == QLatin1String("1");
  d.daireKodu = metin(c, 4);
  d.daire = metin(c, 5);
  d.dosyaNo = metin(c, 6);
  d.karsiSaymanlik = metin(c, 7);
  d.toplamTutar = tutar(c, 8);
  d.oran = {tamSayi(c, 9), tamSayi(c, 10)};
  d.taahhut = tutar(c, 11);
  d.taksit = tamSayi(c, 12);
  d.toplamKesilen = tutar(c, 13);
  d.buAyKesilen = tutar(c, 14);
  d.iban = metin(c, 15);
  d.vergiNo = metin(c, 16);
  return d;
}

// Null for a blank text.
QVariant metinVeyaNull(const QString& metin) {
  const QString t = metin.trimmed();
  return t.isEmpty() ? QVariant() : QVariant(t);
}

QString tutarMetni(const Para& p) { return p.toRegionalText(2, false); }

}  // namespace

std::optional<Oran> OranCoz(const QString& metin) {
  const QString t = metin.trimmed();
  if (t.isEmpty() || t == QLatin1String("0") || t == QLatin1String("0/0")) return Oran{};
  static const QRegularExpression kalip(QStringLiteral("^\\s*(\\d{1,4})\\s*/\\s*(\\d{1,4})\\s*$"));
  const QRegularExpressionMatch m = kalip.match(t);
  if (!m.hasMatch()) return std::nullopt;
  const int pay = m.captured(1).toInt();
  const int payda = m.captured(2).toInt();
  if (pay == 0 && payda == 0) return Oran{};
  if (pay < 1 || pay > payda) return std::nullopt;
  return Oran{pay, payda};
}

QString OranMetni(const Oran& oran) { return QStringLiteral("%1/%2").arg(oran.pay).arg(oran.payda); }

QString IbanDuzelt(const QString& metin) {
  QString t = metin;
  t.remove(QRegularExpression(QStringLiteral("\\s")));
  if (t.startsWith(QLatin1String("TR"), Qt::CaseInsensitive)) t = t.mid(2);
  return t;
}

bool Dosya::bos() const {
  return daireKodu.trimmed().isEmpty() && daire.trimmed().isEmpty() && dosyaNo.trimmed().isEmpty() &&
         karsiSaymanlik.trimmed().isEmpty() && toplamTutar.isZero() && !oran.var() && oran.pay == 0 &&
         oran.payda == 0 && taahhut.isZero() && taksit == 0 && toplamKesilen.isZero() && buAyKesilen.isZero() &&
         iban.trimmed().isEmpty() && vergiNo.trimmed().isEmpty();
}

QList<int> Slotlar(const QList<Dosya>& dosyalar) {
  QList<int> slotlar;
  int sira = 0;
  for (const Dosya& d : dosyalar) {
    const bool alir = d.icra() && d.secili && d.toplamTutar > d.toplamKesilen && sira < kSlotSayisi;
    slotlar << (alir ? ++sira : 0);
  }
  return slotlar;
}

QList<Para> NafakaPaylari(const Para& nafaka, const QList<Dosya>& dosyalar) {
  QList<Para> paylar;
  if (dosyalar.isEmpty()) return paylar;
  Para toplamTaahhut;
  for (const Dosya& d : dosyalar) toplamTaahhut += d.taahhut;
  Para dagitilan;
  for (int i = 0; i < dosyalar.size(); ++i) {
    Para pay;
    if (i == dosyalar.size() - 1) {
      pay = nafaka - dagitilan;
    } else if (!toplamTaahhut.isZero()) {
      pay = Para::fromDoubleBankers(nafaka.toDouble() * dosyalar.at(i).taahhut.toDouble() / toplamTaahhut.toDouble())
                .roundHalfAwayFromZero(2);
    }
    dagitilan += pay;
    paylar << pay;
  }
  return paylar;
}

QList<Dosya> DosyalariOku(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  QList<Dosya> dosyalar;
  mvx::db::Statement c(db, QStringLiteral("SELECT %1 FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? "
                                          "ORDER BY Per_Icra_No, rowid")
                               .arg(kSutunlar));
  c.bind(1, ay);
  c.bind(2, qint64(kisiNo));
  while (c.next()) dosyalar << dosyaOku(c);
  return dosyalar;
}

QHash<qint32, QList<Dosya>> AyinDosyalari(const mvx::db::Database& db, int ay, bool sadeceSecili) {
  QHash<qint32, QList<Dosya>> h;
  const QString kosul = sadeceSecili ? QStringLiteral(" AND TRIM(Per_secili) = '1'") : QString();
  mvx::db::Statement c(db, QStringLiteral("SELECT %1 FROM Personel_Icra WHERE Per_Ay = ?%2 "
                                          "ORDER BY Per_Sira_No, Per_Icra_No, rowid")
                               .arg(kSutunlar, kosul));
  c.bind(1, ay);
  while (c.next()) h[qint32(tamSayi(c, 0))] << dosyaOku(c);
  return h;
}

std::optional<Para> KisiBilgileri::buAyKesilen(int i) const {
  const int s = i >= 0 && i < slotlar.size() ? slotlar.at(i) : 0;
  if (s < 1) return std::nullopt;
  return buAy[size_t(s - 1)];
}

Para KisiBilgileri::kalan(int i) const {
  const Dosya& d = icra.at(i);
  return d.toplamTutar - (buAyKesilen(i).value_or(Para()) + d.toplamKesilen);
}

namespace {

// The alimony frame's columns of Personel_Genel, in NafakaBilgisi's order.
const char* const kNafakaSutunlari[] = {"Per_NafakaDaireKodu", "Per_NafakaDairesi", "Per_NafakaDosyaNo",
                                        "Per_NafakaKarsiSaymanlikNo"};

}  // namespace

KisiBilgileri KisiBilgileriniOku(const mvx::db::Database& db, qint32 kisiNo, int ay) {
  KisiBilgileri b;
  if (ay < 1 || ay > 23) return b;
  for (const Dosya& d : DosyalariOku(db, kisiNo, ay)) (d.icra() ? b.icra : b.nafaka) << d;
  b.slotlar = Slotlar(b.icra);

  QStringList ad{QStringLiteral("Per_Icra1"), QStringLiteral("Per_Icra2"), QStringLiteral("Per_Icra3"),
                 QStringLiteral("Per_Icra4"), QStringLiteral("Per_Icra5"), QStringLiteral("Per_Icra6"),
                 QStringLiteral("Per_Nafaka")};
  QStringList ek{QStringLiteral("IcraKesintisi1"), QStringLiteral("IcraKesintisi2"), QStringLiteral("IcraKesintisi3"),
                 QStringLiteral("IcraKesintisi4"), QStringLiteral("IcraKesintisi5"), QStringLiteral("IcraKesintisi6"),
                 QStringLiteral("NafakaKesintisi")};
  const Kesintiler::SonucToplayici t(db, ay, Kesintiler::AyinOdemeleri(db, ay), ad, ek, Kesintiler::SatirKosulu::Hepsi,
                                     kisiNo);
  const std::vector<Para>& v = t.kisi(kisiNo);
  for (size_t i = 0; i < b.buAy.size(); ++i) b.buAy[i] = v[i];

  const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(db, QStringLiteral("Personel_Genel"));
  QStringList sutunlar{QStringLiteral("Per_Ad"), QStringLiteral("Per_Soyad"), QStringLiteral("Per_TcKimlikNo"),
                       QStringLiteral("Per_Nafaka")};
  for (const char* s : kNafakaSutunlari)
    sutunlar << (tanim && tanim->column(QString::fromLatin1(s)) ? QString::fromLatin1(s) : QStringLiteral("NULL"));
  mvx::db::Cursor c = db.query(QStringLiteral("SELECT %1 FROM Personel_Genel WHERE Per_Sira_No = ? AND Per_Ay = ?")
                                   .arg(sutunlar.join(QStringLiteral(", "))),
                               {kisiNo, ay});
  if (c.next()) {
    b.kisiVar = true;
    b.adSoyad = MGenel::NullToTrimmedString(c.value(0)) + u' ' + MGenel::NullToTrimmedString(c.value(1));
    b.tcKimlikNo = MGenel::NullToTrimmedString(c.value(2));
    b.nafakaBilgisi.tutar = MGenel::NullToCurrency(c.value(3));
    b.nafakaBilgisi.daireKodu = MGenel::NullToTrimmedString(c.value(4));
    b.nafakaBilgisi.daire = MGenel::NullToTrimmedString(c.value(5));
    b.nafakaBilgisi.dosyaNo = MGenel::NullToTrimmedString(c.value(6));
    b.nafakaBilgisi.karsiSaymanlik = MGenel::NullToTrimmedString(c.value(7));
  }
  return b;
}

Toplamlar ToplamlariBul(const QList<Dosya>& icra, const QList<Dosya>& nafaka) {
  Toplamlar t;
  for (const Dosya& d : icra) {
    if (d.bos()) continue;
    t.icraToplam += d.toplamTutar;
    t.icraOdenen += d.toplamKesilen;
    t.icraTaahhut += d.taahhut;
  }
  for (const Dosya& d : nafaka)
    if (!d.bos()) t.nafaka += d.taahhut;
  return t;
}

Toplamlar Kaydet(const mvx::db::Database& db, qint32 kisiNo, int ay, const QList<Dosya>& icra,
                 const QList<Dosya>& nafaka, const NafakaBilgisi& nafakaBilgisi) {
  try {
    const Toplamlar t = ToplamlariBul(icra, nafaka);
    mvx::db::UnitOfWork is(db);
    db.execute(QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ?"), {ay, kisiNo});
    int no = 0;
    for (const Dosya& d : icra) {
      if (d.bos()) continue;
      db.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, "
                                "Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, "
                                "Per_Toplam_Tutar, Per_KesilecekOran1, Per_KesilecekOran2, Per_Taksit_Sayisi, "
                                "Per_Taahhut_Tutari, Per_Toplam_Kesilen, Per_Bu_Ay_Kesilen, Per_icraibanno, "
                                "Per_icravergino) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kisiNo, ay, ++no, kIcra, d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(),
                  d.daire.trimmed(), d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed(), QVariant::fromValue(d.toplamTutar),
                  d.oran.pay, d.oran.payda, d.taksit, QVariant::fromValue(d.taahhut), QVariant::fromValue(d.toplamKesilen),
                  QVariant::fromValue(d.buAyKesilen), metinVeyaNull(IbanDuzelt(d.iban)), metinVeyaNull(d.vergiNo)});
    }
    for (const Dosya& d : nafaka) {
      if (d.bos()) continue;
      db.execute(QStringLiteral("INSERT INTO Personel_Icra (Per_Sira_No, Per_Ay, Per_Icra_No, Per_icraTipi, Per_secili, "
                                "Per_Icra_DaiKod, Per_Icra_Dairesi, Per_Icra_Dosya_No, Per_Karsi_Saymanlik_Kodu, "
                                "Per_Taahhut_Tutari, Per_Bu_Ay_Kesilen) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                 {kisiNo, ay, ++no, kNafaka, d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(),
                  d.daire.trimmed(), d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed(), QVariant::fromValue(d.taahhut),
                  QVariant::fromValue(d.buAyKesilen)});
    }

    QStringList atamalar{QStringLiteral("Per_Icra_Top = ?"), QStringLiteral("Per_Icra_Odenen = ?"),
                         QStringLiteral("Per_Icra = ?"), QStringLiteral("Per_Nafaka = ?")};
    mvx::db::Params p{QVariant::fromValue(t.icraToplam), QVariant::fromValue(t.icraOdenen),
                      QVariant::fromValue(t.icraTaahhut), QVariant::fromValue(t.nafaka)};
    const std::optional<mvx::db::TableInfo> tanim = mvx::db::readTable(db, QStringLiteral("Personel_Genel"));
    const QString nafakaMetinleri[] = {nafakaBilgisi.daireKodu, nafakaBilgisi.daire, nafakaBilgisi.dosyaNo,
                                       nafakaBilgisi.karsiSaymanlik};
    for (size_t i = 0; i < std::size(kNafakaSutunlari); ++i) {
      const QString s = QString::fromLatin1(kNafakaSutunlari[i]);
      if (!tanim || !tanim->column(s)) continue;
      atamalar << s + QStringLiteral(" = ?");
      p.add(nafakaMetinleri[i].trimmed());
    }
    p.add(kisiNo).add(ay);
    db.execute(QStringLiteral("UPDATE Personel_Genel SET %1 WHERE Per_Sira_No = ? AND Per_Ay = ?")
                   .arg(atamalar.join(QStringLiteral(", "))),
               p);
    is.commit();
    return t;
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("frmIcraGirisi:CmdSave_Click"));
  }
}

int Sil(const mvx::db::Database& db, qint32 kisiNo, int ay, const QList<int>& nolar) {
  try {
    mvx::db::UnitOfWork is(db);
    qint64 silinen = 0;
    for (int no : nolar)
      silinen += db.execute(
          QStringLiteral("DELETE FROM Personel_Icra WHERE Per_Ay = ? AND Per_Sira_No = ? AND Per_Icra_No = ?"),
          {ay, kisiNo, no});
    is.commit();
    return int(silinen);
  } catch (const std::exception& e) {
    throw IsHatasinaCevir(e, QStringLiteral("frmIcraGirisi:Sil"));
  }
}

SonDurum SonDurumBul(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy, const QList<Dosya>& nafaka) {
  SonDurum s;
  for (int i = 0; i < icra.size(); ++i) {
    if (!icra.at(i).secili) continue;
    s.dahaOnce += icra.at(i).toplamKesilen;
    if (i < icraBuAy.size() && icraBuAy.at(i)) s.buAy += *icraBuAy.at(i);
  }
  s.toplam = s.dahaOnce + s.buAy;
  for (const Dosya& d : nafaka)
    if (d.secili) s.nafaka += d.buAyKesilen;
  return s;
}

int TaksitSayisi(const Para& toplam, const Para& aylik) {
  if (!(toplam > Para()) || !(aylik > Para())) return 0;
  return int(std::nearbyint(toplam.toDouble() / aylik.toDouble()));
}

Para AylikTutar(const Para& toplam, int taksit) {
  if (!(toplam > Para()) || taksit <= 0) return Para();
  return Para::fromDoubleBankers(toplam.toDouble() / taksit).roundHalfAwayFromZero(2);
}

void KisiselListeHazirla(const QList<Dosya>& icra, const QList<std::optional<Para>>& icraBuAy,
                         const QList<Dosya>& nafaka, mvx::grid::Sheet& bilgi) {
  mvx::grid::Sheet::UpdateBatch toplu(bilgi);
  bilgi.setMaxRows(0);
  bilgi.setMaxCols(15);
  const QStringList basliklar{QStringLiteral("Seç"),          QStringLiteral("İcra Dairesi Kodu"),
                              QStringLiteral("İcra Dairesi"), QStringLiteral("İcra Dosya No"),
                              QStringLiteral("Karşı Saymanlık No"), QStringLiteral("Toplam Tutar"),
                              QStringLiteral("Kesinti Oranı"), QStringLiteral("Aylık Kesilecek Tutar"),
                              QStringLiteral("Taksit Sayısı"), QStringLiteral("Toplam Kesilen"),
                              QStringLiteral("Bu Ay Kesilen"), QStringLiteral("Kalan"),
                              QStringLiteral("Türü"),         QStringLiteral("Vergi iban no"),
                              QStringLiteral("Vergi daire no")};
  bilgi.setTexts(0, 1, basliklar);
  auto ortak = [&](const Dosya& d) {
    const int r = bilgi.appendRow();
    bilgi.setTexts(r, 1, {d.secili ? QStringLiteral("1") : QStringLiteral("0"), d.daireKodu.trimmed(), d.daire.trimmed(),
                          d.dosyaNo.trimmed(), d.karsiSaymanlik.trimmed()});
    return r;
  };
  for (int i = 0; i < icra.size(); ++i) {
    const Dosya& d = icra.at(i);
    if (!(d.toplamTutar > Para())) continue;
    const Para buAy = i < icraBuAy.size() && icraBuAy.at(i) ? *icraBuAy.at(i) : Para();
    const int r = ortak(d);
    bilgi.setText(r, 6, tutarMetni(d.toplamTutar));
    bilgi.setText(r, 7, OranMetni(d.oran));
    bilgi.setText(r, 8, tutarMetni(d.taahhut));
    bilgi.setText(r, 9, QString::number(d.taksit));
    bilgi.setText(r, 10, tutarMetni(d.toplamKesilen));
    bilgi.setText(r, 11, tutarMetni(buAy));
    bilgi.setText(r, 12, tutarMetni(d.toplamTutar - (buAy + d.toplamKesilen)));
    bilgi.setText(r, 13, kIcra);
    bilgi.setText(r, 14, IbanDuzelt(d.iban));
    bilgi.setText(r, 15, d.vergiNo.trimmed());
  }
  for (const Dosya& d : nafaka) {
    if (!(d.taahhut > Para())) continue;
    const int r = ortak(d);
    bilgi.setText(r, 8, tutarMetni(d.taahhut));
    bilgi.setText(r, 11, tutarMetni(d.buAyKesilen));
    bilgi.setText(r, 13, kNafaka);
  }
}

}  // namespace Icra
