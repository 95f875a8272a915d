/*
 * Carries out the commands on the Hot Dogs node selected in the tree: each asks or checks first,
 * then changes the store, and the tree follows. Small changes touch the one node; a move or a new
 * icon asks through refillRequested for the tree to be filled again, and clearing everything emits
 * storeCleared. A node is found in the store by its label, with its folder and icon number for a
 * bookmark, so the labels in the tree must agree with the store.
 */
#include "personal/ui/HotDogCommands.h"

#include "core/AppState.h"
#include "core/ErrorLog.h"
#include "core/Failure.h"
#include "personal/HotDogStore.h"
#include "personal/ui/HotDogsTree.h"
#include "platform/Prompts.h"
#include "platform/ui/KeyedTree.h"

#include <QStringList>
#include <QTreeWidgetItem>

using namespace Qt::StringLiterals;

namespace scentry {

namespace {

// How a failed rename is told: a name the system cannot find is taken for a bad character.
QString renameFailureText(const Failure& failure)
{
    // Other failures show their number and description: number 7 with "No room" reads "7 No room".
    if (failure.number() == 53)
        return u"Illegal character try again!"_s;
    return QString::number(failure.number()) + u' ' + failure.description();
}

} // namespace

HotDogCommands::HotDogCommands(KeyedTree& tree, const Services& services, QObject* parent)
    : QObject(parent)
    , m_tree(tree)
    , m_services(services)
{}

HotDogOperations HotDogCommands::operations() const
{
    // Built for each command, so it works on the folder that paths() names at that moment.
    return HotDogOperations(
        HotDogStore(m_services.state.paths().bookmarkFolder(), m_services.files));
}

void HotDogCommands::createFolder()
{
    const QString typed =
        m_services.prompts.input(u"Please input your description."_s, u"Add to Hot Dogs"_s);
    if (typed.isEmpty())
        return;
    try {
        const NameAnswer answer = operations().createFolder(typed);
        // The new node is labelled with the answer's text, not with what was typed. An outcome
        // that is neither Refused nor Done passes without a message or a node.
        if (answer.outcome == NameAnswer::Outcome::Refused)
            m_services.prompts.message(answer.text);
        else if (answer.outcome == NameAnswer::Outcome::Done)
            HotDogsTree::addFolder(m_tree, answer.text);
    } catch (const Failure&) {
        // The folder could not be made: no node stands for it.
    }
}

void HotDogCommands::renameSelected()
{
    QTreeWidgetItem* node = m_tree.selectedNode();
    if (!node)
        return;
    const QString typed =
        m_services.prompts.input(u"Please input Title:"_s, u"Rename Hot Dog Item"_s);
    if (typed.isEmpty())
        return;
    // rename changes the store but not the node, so the label is set here, and only when one came
    // back. After a refusal or failure the tree keeps the old name, as the store does.
    if (const std::optional<QString> label = rename(node, typed))
        node->setText(0, *label);
}

std::optional<QString> HotDogCommands::rename(QTreeWidgetItem* node, const QString& typed)
{
    const bool folder = HotDogsTree::isFolder(node);
    // A node that is neither folder nor bookmark gives no label and no message.
    if (!folder && !HotDogsTree::isBookmark(node))
        return std::nullopt;
    try {
        const HotDogOperations hotDogs = operations();
        // A folder is found by its label alone; a bookmark also needs its folder and icon number.
        const NameAnswer answer =
            folder ? hotDogs.renameFolder(node->text(0), typed)
                   : hotDogs.renameBookmark(HotDogsTree::folderOf(node), node->text(0),
                                            HotDogsTree::imageOf(node), typed);
        if (answer.outcome == NameAnswer::Outcome::Refused) {
            m_services.prompts.message(answer.text);
            return std::nullopt;
        }
        return answer.text;
    } catch (const Failure& failure) {
        m_services.prompts.message(renameFailureText(failure));
        return std::nullopt;
    }
}

void HotDogCommands::moveSelectedTo(const QString& folder)
{
    const QTreeWidgetItem* node = m_tree.selectedNode();
    if (!HotDogsTree::isBookmark(node))
        return;
    try {
        operations().moveBookmark(HotDogsTree::folderOf(node), node->text(0),
                                  HotDogsTree::imageOf(node), folder);
    } catch (const Failure&) {
        // A bookmark of that name in the folder stays as it is, and so does this one.
    }
    // Sent after a failed move as well, so the tree is filled from the store whatever happened.
    Q_EMIT refillRequested(folder);
}

void HotDogCommands::deleteSelected()
{
    QTreeWidgetItem* node = m_tree.selectedNode();
    if (!node)
        return;
    runGuarded(m_services.log, u"deletebook", [this, node] { deleteNode(node); });
}

void HotDogCommands::deleteNode(QTreeWidgetItem* node)
{
    const HotDogOperations hotDogs = operations();
    // The label is copied first because the store calls below need it and the node is removed at
    // the end.
    const QString label = node->text(0);
    if (HotDogsTree::isFolder(node)) {
        // The refusal comes before the test for children, so it holds for an empty folder as well
        // as a full one.
        const QString refusal = hotDogs.folderDeletionRefusal(label);
        if (!refusal.isEmpty()) {
            m_services.prompts.message(refusal);
            return;
        }
    }
    // A node without children goes without a question. The store is changed before the tree: if
    // the deletion throws, removeNode is not reached and the node still stands for what is stored.
    if (node->childCount() == 0) {
        if (HotDogsTree::isFolder(node))
            hotDogs.deleteEmptyFolder(label);
        else if (HotDogsTree::isBookmark(node))
            hotDogs.deleteBookmark(HotDogsTree::folderOf(node), label, HotDogsTree::imageOf(node));
        else
            return;
        m_tree.removeNode(node);
        return;
    }
    QStringList children;
    for (int i = 0; i < node->childCount(); ++i)
        children.append(node->child(i)->text(0));
    // The question is built from the labels in the tree, so it speaks of the children the user can
    // see there. Answering no leaves both store and tree as they are.
    const Confirmation question = folderDeletionQuestion(label, children);
    if (!m_services.prompts.question(question.text, question.title))
        return;
    hotDogs.deleteFolder(label);
    m_tree.removeNode(node);
}

void HotDogCommands::clearAll()
{
    if (!m_services.prompts.question(clearAllQuestion()))
        return;
    runGuarded(m_services.log, u"clearbookmarks", [this] {
        // If clearing throws, storeCleared is not sent.
        operations().clearAll();
        Q_EMIT storeCleared();
    });
}

void HotDogCommands::changeIcon(int number)
{
    runGuarded(m_services.log, u"toobar1click", [this, number] {
        const QTreeWidgetItem* node = m_tree.selectedNode();
        if (!HotDogsTree::isBookmark(node))
            return;
        // The folder's name is taken before the signal, since a refill may replace the nodes it is
        // read from. Unlike a move, a change that throws asks for no refill.
        const QString folder = HotDogsTree::folderOf(node);
        operations().changeIcon(folder, node->text(0), HotDogsTree::imageOf(node),
                                static_cast<qint16>(number));
        Q_EMIT refillRequested(folder);
    });
}

} // namespace scentry
