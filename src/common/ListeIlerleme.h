#pragma once
// Where a list run reports its progress and learns that the user wants it stopped.
//
// A list run has two bars: the institution bar of the all-institution forms and the person (line)
// bar that the layout or the form's preparation steps on. The run does not know who shows them:
// the list form's progress frame, the bulk listing's frame, or nobody when a list runs without a
// window. Every call is cheap for the sink that ignores it.

#include <QString>
#include <QStringList>

namespace mvx::liste {

class ListeIlerleme {
 public:
  virtual ~ListeIlerleme() = default;

  // The person bar: a text such as "12/3 (45-ALİ VELİ)" and the part done, 0..1. ("", 0) clears.
  virtual void kisi(const QString& metin, double oran) {}
  // The institution bar of the all-institution runs.
  virtual void kurum(const QString& metin, double oran) {}
  // True once the user has asked to stop; the run stops at its next step.
  virtual bool iptalIstendi() const { return false; }
  // How many times the user has asked to stop: a wait begun after a stop (the commit of the
  // persons done) is given up only by a stop asked for after it began.
  virtual int iptalSayisi() const { return iptalIstendi() ? 1 : 0; }
  // What the run waits for (another program holding the database), shown while it waits; ""
  // clears it.
  virtual void bekleme(const QString& metin) {}

  // The three-bar frames of the web imports: the selection bar between the institution and the
  // person bars.
  virtual void secim(const QString& metin, double oran) {}
  // A bar counting records instead of showing a share: its label reads `metin`, its picture
  // "Kayıt Sayısı = " and `sayi`.
  enum class Cubuk { Kurum, Secim, Kisi };
  virtual void sayim(Cubuk cubuk, const QString& metin, int sayi) {}

  // The progress text of the lists: the total, "/", the running number, " (", the number, "-",
  // the name and ")": metin(12, 3, "45", "ALİ VELİ") is "12/3 (45-ALİ VELİ)".
  static QString metin(int toplam, int sira, const QString& no, const QString& ad);
};

// The sink of a run without a window (bulk listings, tests): it keeps the last texts and parts,
// and stops the run when iptalEt() was called.
class KayitliIlerleme : public ListeIlerleme {
 public:
  void kisi(const QString& metin, double oran) override;
  void kurum(const QString& metin, double oran) override;
  void secim(const QString& metin, double oran) override;
  void sayim(Cubuk cubuk, const QString& metin, int sayi) override;
  void bekleme(const QString& metin) override;
  bool iptalIstendi() const override { return iptal_ > 0; }
  int iptalSayisi() const override { return iptal_; }
  void iptalEt() { ++iptal_; }

  QString kisiMetni, kurumMetni, secimMetni;
  double kisiOrani = 0, kurumOrani = 0, secimOrani = 0;
  // The last count of each bar in count mode (-1: the bar shows a share).
  int kurumSayisi = -1, secimSayisi = -1, kisiSayisi = -1;
  QStringList kurumMetinleri;  // every institution text shown, in order
  QString beklemeMetni;

 private:
  int iptal_ = 0;
};

}  // namespace mvx::liste
