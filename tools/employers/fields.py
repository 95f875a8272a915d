"""The line of work of an employer, guessed from its name and the technologies it lists.

The lists give no trade, so the guess rests first on names we know, then on words in the name
("Pay", "Health", "Games"), and failing both on the technologies (data work when data
technologies make half the list, infrastructure likewise, web and mobile software otherwise).
Words are tried field by field in the order below, agencies last, and the first field that fits
wins: a payments company whose name also says "cloud" counts as finance.
"""

import re


class Field:
    def __init__(self, key, folder, noun, blurb, words=(), stems=(), names=(), technologies=()):
        self.key = key
        self.folder = folder  # the folder's name in the employers category
        self.noun = noun  # what the sentences call such an employer
        self.blurb = blurb  # the folder's description
        self.words = words  # whole words of the name
        self.stems = stems  # parts of the name, anywhere
        self.names = names  # whole names, compared without case
        self.technologies = technologies


FIELDS = [
    Field("security", "Security and Privacy", "security company",
          "Employers building security, identity, privacy and fraud-prevention products.",
          words=("sec", "auth", "guard", "shield", "vpn"),
          stems=("secur", "cyber", "threat", "fraud", "privacy", "password", "vault", "firewall",
                 "malware", "phish", "identity"),
          names=("1password", "auth0", "okta", "crowdstrike", "snyk", "bugcrowd", "tenable",
                 "twistlock", "onfido", "hoxhunt", "nordpass", "bitwarden", "dashlane",
                 "emsisoft", "netsparker", "valimail", "cofense", "pindrop", "anomali",
                 "let's encrypt", "carbon black", "cossack labs", "data theorem", "chainguard",
                 "teleport", "persona", "passfort", "vgs", "fingerprint", "link11", "tailscale",
                 "barracuda view team", "red balloon security", "threatspike labs",
                 "swimlane")),
    Field("finance", "Finance Technology", "finance company",
          "Payments, banking, investing, insurance and crypto companies hiring technical staff.",
          words=("pay", "bank", "fin", "fund", "tax", "money", "cash", "coin", "loan", "bill",
                 "ledger", "budget", "credit", "capital", "trading", "lending", "insurance"),
          stems=("payment", "banking", "wallet", "wealth", "invest", "insur", "crypto",
                 "finance", "financial", "fintech", "remit", "lending", "mortgage", "paybase",
                 "paylocity", "payfully", "payscale", "paytm", "payu", "paypay"),
          names=("stripe", "plaid", "revolut", "monzo", "nubank", "qonto", "adyen", "square",
                 "xapo", "kraken", "ramp", "pleo", "tide", "bitso", "bitpanda", "coinbase",
                 "betterment", "wealthsimple", "freetrade", "stashaway", "gocardless", "sumup",
                 "izettle", "razorpay", "tipalti", "ebury", "spreedly", "recurly", "chargify",
                 "maxio", "quaderno", "taxjar", "taxdoo", "fonoa", "anyfin", "uncapped",
                 "capchase", "renofi", "affinipay", "picpay", "pagar.me", "stoneco",
                 "xp inc.", "zerodha", "magnetis", "gerencianet", "transfeera", "smartcash",
                 "sendwave (international remittance)", "avant", "albert", "dave", "deel",
                 "wolverine trading", "mercatus", "novus partners", "fundapps", "form3",
                 "freeagent", "fastbill", "silverfin", "nmbrs", "cashlink", "compeon",
                 "consensys inc", "algorand", "iohk", "polygon", "metamask", "openzeppelin",
                 "chainlink labs", "gemini", "bright funds", "zip co", "usaa", "invesco",
                 "nationwide", "progressive", "liberty mutual", "mutual of omaha",
                 "indiana farm bureau insurance", "gm financial", "onemain financial",
                 "pnc financial services", "fis global", "meridianlink", "nerdwallet",
                 "wallethub", "you need a budget", "zignaly", "stormx", "dapp radar",
                 "dappradar", "paktor", "nova credit", "clara lending", "monite", "vance",
                 "mobilecashout", "linkaja", "sadapay", "bharatpe", "turtlemint", "acko",
                 "the zebra", "coverhound, inc.", "pie insurance", "zensurance", "mfind",
                 "facile.it", "britecore", "novicap", "investsuite",
                 "inkind capital", "currencytransfer", "refundid", "bill",
                 "wells fargo (technology program)", "moneytree front-end web team")),
    Field("health", "Health Technology", "health technology company",
          "Digital health, medical software, fitness and life-science employers.",
          words=("care", "med", "doc", "bio", "fit", "dental", "vet", "clinic"),
          stems=("health", "medic", "clinic", "doctor", "pharm", "therap", "dental", "nutrition",
                 "patient", "hospital", "wellness", "biotech", "fitness", "genom"),
          names=("doctolib", "drchrono", "nurx", "virta health", "omada health", "optum",
                 "iqvia", "parexel", "veeva systems", "episource", "redox", "doximity",
                 "dentolo", "elvie", "headway", "mindful", "betterpt", "iclinic", "lifen",
                 "runtastic", "freeletics", "yazio", "trainingpeaks", "trainheroic", "ifit",
                 "fitbot", "allydvm", "carecru", "caremessage", "agilemd", "surglogs",
                 "structura biotechnology", "broad institute's data sciences platform",
                 "ecaresoft", "quicktrials", "benshi.ai", "k health", "nova care",
                 "precision nutrition", "research square", "myheritage", "noyo", "alan",
                 "babylon health ios team")),
    Field("education", "Education", "education company",
          "Schools online, learning platforms, course makers and tutoring services.",
          words=("edu", "school", "academy", "class", "tutor", "course", "courses", "study",
                 "learn", "learning", "quiz", "campus", "university", "college"),
          stems=("education", "academ", "teach", "student", "lesson", "bootcamp", "classroom",
                 "tutor", "learning"),
          names=("coursera", "udacity", "pluralsight", "datacamp", "treehouse", "thinkful",
                 "general assembly", "lambda school", "hack reactor remote", "khan academy",
                 "noredink", "busuu", "voxy", "seesaw", "goalbook", "instructure",
                 "powerschool", "top hat", "brightwheel", "ruangguru", "colearn", "hacktiv8",
                 "skillcrush", "skillshare", "studysoup", "mytutor", "varsity tutors",
                 "quizizz", "quizlet", "great minds, pbc", "ellucian", "eidu", "enki",
                 "kahoot!", "abiturma gmbh", "tes", "bloc", "intellum", "continu",
                 "articulate", "sweetrush", "code like a girl", "data science dojo",
                 "accredible", "almabase", "kuali", "kien guru", "byu oit",
                 "harvard library innovation lab", "transparent classroom", "poll everywhere",
                 "devfolio", "edify", "aula education", "imagine learning", "ef education first",
                 "concordia publishing house", "springer nature (asia)",
                 "springer nature digital", "o'reilly online learning")),
    Field("games", "Games", "games company",
          "Game studios, game publishers and online game and betting platforms.",
          words=("game", "games", "gaming", "play", "arcade", "casino", "bet"),
          stems=("games", "gaming"),
          names=("kongregate", "take-two interactive", "housemarque", "etermax", "colonist",
                 "wemod", "dice", "rizk.com", "casumo", "kindred", "draft fantasy", "chess",
                 "six to start", "betable", "yodo1", "poki", "cards against humanity",
                 "dealdash", "platogo interactive entertainment gmbh", "superawesome",
                 "the lego group", "got soccer", "major league soccer", "gtm sportswear",
                 "hudl", "teamsnap", "eatsleepride", "untappd", "kodify", "crazygames")),
    Field("media", "Media, Music and Publishing", "media company",
          "Newsrooms, publishers, streaming, music and audio companies hiring for their "
          "product and technology teams.",
          words=("media", "news", "music", "radio", "audio", "video", "tv", "press", "film",
                 "podcast", "books", "publishing", "publisher"),
          stems=("media", "music", "publish", "podcast", "magazine", "journal",
                 "broadcast"),
          names=("bandcamp", "bandlab", "mixcloud", "spreaker", "tunein", "splice",
                 "native instruments", "makemusic", "premiumbeat", "superplayer & co",
                 "digitally imported", "storytel", "bleacher report", "bustle", "axios",
                 "medium", "reddit", "quora", "upworthy", "the wirecutter", "dow jones",
                 "o'reilly media", "littlethings", "the publisher desk", "ted", "wikihow",
                 "wikimedia foundation", "scribd", "philo", "plex", "smugmug", "justwatch",
                 "condé nast international", "svti (sveriges television)", "eyevinn technology",
                 "the book of everyone", "bubblin superbooks", "hypothesis",
                 "hashnode", "dev", "stack exchange", "epilocal", "muck rack", "yougov",
                 "emarketer", "redmonk", "minute media", "persgroep, de", "tattoodo",
                 "ghost", "windy.com", "dribbble", "fetlife", "inshorts", "yahoo!", "marco polo",
                 "dynapictures", "ebsco information services",
                 "peaksware companies (trainingpeaks, trainheroic, makemusic)")),
    Field("commerce", "E-commerce and Retail", "e-commerce and retail company",
          "Online shops, marketplaces, delivery services and the software that runs them.",
          words=("shop", "store", "cart", "market", "markets", "retail", "order", "food",
                 "grocery", "buy", "sell", "checkout", "commerce", "deliver", "delivery",
                 "coffee", "merch"),
          stems=("commerce", "shop", "marketplace", "retail", "delivery", "grocer"),
          names=("etsy", "shopify", "asos", "wallapop", "mercari", "olist", "vtex",
                 "thrive market", "hellofresh", "home chef", "swiggy", "grubhub", "eatstreet",
                 "tuft & needle", "dollar shave club", "stitch fix", "sticker mule", "jumbo",
                 "tesco plc", "oda", "food52", "blue bottle coffee", "allegro", "dubizzle",
                 "kaufland e-commerce", "mercado livre", "enjoei", "big cartel", "findify",
                 "reaction commerce", "recharge payments", "newstore", "symphony commerce",
                 "store2be", "ollie order", "ordermentum", "olo", "toast", "treez",
                 "jane technologies (iheartjane.com)", "weedmaps", "eaze", "mealme", "odeko",
                 "delivery much", "fetch rewards", "checkout 51", "inmar", "anderson merchandisers",
                 "retail pulse", "shippabo", "optoro", "packlink", "zencargo", "uship",
                 "a-1 auto transport", "three movers", "ship&co", "bybox", "softwear",
                 "tails.com", "phoodster", "fourthwall", "joor", "ebay kleinanzeigen",
                 "kickback rewards systems", "shogun", "smile.io", "cartstack", "fuel made",
                 "tailor brands", "bramble", "restaurantops", "peachworks",
                 "tablecheck", "cookpad", "metro markets", "envato", "lightspeed")),
    Field("travel", "Travel, Mobility and Property", "company in travel, transport or property",
          "Travel bookers, ride and transport services, car platforms and property and "
          "real-estate software.",
          words=("travel", "trip", "trips", "ride", "car", "cars", "auto", "taxi", "flight",
                 "hotel", "home", "homes", "estate", "rent", "property", "house", "park"),
          stems=("travel", "mobility", "estate", "rental", "property", "hotel", "booking",
                 "transport", "flight"),
          names=("airtreks", "hopper", "cabify", "heetch", "indrive", "kiwi.com",
                 "trivago", "busbud", "tripstack", "caravelo", "rocket travel", "holidaypirates",
                 "rakuten travel xchange", "roadtrippers", "roadpass digital", "flightaware",
                 "drivy", "door2door", "my taxi", "wheely", "auto1", "autoscout24", "sixt",
                 "funda", "immobilienscout24", "homelight", "boomtown", "estately", "rechat",
                 "badi", "flatfox", "breather", "deskpass", "deskbookers", "lonres",
                 "beyondpricing", "apartment therapy", "airgarage", "park assist",
                 "bookingsync", "updater", "21st real estate", "propertycaptain", "rentify",
                 "rentomojo", "grace hill", "homevalet, inc", "zolar", "octopus energy",
                 "holaluz - platform team", "ergeon", "aparkado", "lytx", "fleetio",
                 "koho by expeditors", "pace telematics", "crownstone", "komoot",
                 "gojek", "lyft's mobile team", "engel & völkers technology",
                 "homeflic wegrow", "cueup", "cwt", "embraer")),
    Field("people", "Hiring, HR and Remote Work", "HR and recruiting company",
          "Makers of hiring, HR, payroll and remote-work tools, and staffing companies for "
          "developers.",
          words=("hr", "hire", "hiring", "talent", "recruit", "jobs", "job", "people", "staff",
                 "payroll", "remote", "team", "teams", "work", "crew", "careers"),
          stems=("recruit", "talent", "hiring", "payroll", "workforce", "employ"),
          names=("oyster hr", "factorialhr", "lattice", "leapsome", "15five", "betterup",
                 "bonusly", "small improvements", "employment hero", "zenefits (ui team)",
                 "humi inc", "heavenhr", "brighthr", "benefex", "reflektive", "textio", "karat",
                 "testgorilla", "hireology", "checkr", "findem", "gohiring", "gojob",
                 "jobtome", "mokahr", "enhancv", "weploy", "yunojuno", "safeguard global",
                 "remote", "remotebase", "remotemore", "crossover", "x-team", "toptal",
                 "upwork pro", "turing", "adeva", "andela", "coodesh", "jobsity",
                 "capital placement", "leadership success", "firehire", "refty",
                 "careera", "ten thousand coffees", "4degrees", "adaface", "alight solutions",
                 "hubstaff", "time doctor", "glassdoor", "landing.jobs", "glints",
                 "alphasights", "cuvette", "findy", "bairesdev", "truelogic", "applied",
                 "outsourcingdev", "the planet group", "skyrocket ventures", "fire engine red")),
    Field("marketing", "Marketing, Sales and Customer Software",
          "marketing and sales software company",
          "Makers of software for marketing, e-mail, advertising, sales and customer support.",
          words=("ads", "seo", "crm", "mail", "email", "lead", "leads", "sales", "growth",
                 "affiliate", "advertising", "marketing", "campaign", "survey", "feedback",
                 "chat", "support", "customer", "sms", "text"),
          stems=("marketing", "advert", "mailer", "email", "survey", "seo", "sales"),
          names=("hubspot", "activecampaign", "klaviyo", "convertkit", "litmus",
                 "litmus software", "unbounce", "buffer", "emarsys", "meltwater", "mention",
                 "falcon.io", "buysellads", "cj affiliate", "salesloft", "leadfeeder", "leadiq",
                 "phantombuster", "simpletexting", "customer.io", "appcues", "taplytics", "olark",
                 "intercom", "help scout", "groove hq", "kayako", "delighted", "popular pays",
                 "permutive", "persado", "simpli.fi", "valassis digital", "messagebird",
                 "mixmax", "mailerlite", "twilio", "liveperson", "sakari", "salecycle",
                 "clickmagick", "uberall", "reviewtrackers", "sweetiq", "adthena", "adnymics",
                 "bigabid", "exmox", "blogfoster", "numberly", "optilyz", "sulvo", "mediavine",
                 "kissmetrics", "launch potato", "animalz", "whitecap seo", "webfx",
                 "seo inc.", "marketade", "audiense", "clootrack", "chatgen", "verloop",
                 "surveysparrow", "usertesting", "rockerbox", "upwave", "prezly", "lookbookhq",
                 "wingify", "convert", "conversio", "close", "nutshell", "realtimecrm",
                 "salesfive", "pipedrive", "statflo", "siift", "admiral", "adex network",
                 "adcellerant", "listen lively", "fooji", "waymark", "hill holliday",
                 "bizink", "edgar", "memberful", "gigsalad", "zootools",
                 "journy.io", "beenverified", "localistico")),
    Field("productivity", "Productivity and Collaboration Software",
          "productivity and collaboration software company",
          "Makers of tools for teamwork, planning, design, documents and communication.",
          words=("task", "tasks", "calendar", "meet", "notes", "docs", "time", "team", "collab",
                 "design", "forms", "form"),
          stems=("collab", "schedul", "calendar", "productiv"),
          names=("slack", "asana", "trello", "basecamp", "37signals", "doist", "nozbe", "toggl",
                 "harvest", "calendly", "figma", "sketch", "balsamiq",
                 "airtable", "clickup", "mattermost", "rocket.chat", "discord",
                 "zapier", "dropbox", "wetransfer", "linear", "shortcut", "parabol",
                 "teamwork.com", "teamflow", "youcanbook.me ltd", "cal.com", "idonethis",
                 "grape", "status", "session", "shareup", "prezi", "mavenlink", "filestage.io",
                 "jiminny", "loom", "formstack", "knack", "retool", "draftbit", "webflow",
                 "typito", "canva", "raycast", "maketime", "geckoboard",
                 "signeasy", "monthly", "magical", "pathable", "social tables", "envoy",
                 "jitbit", "fyle", "procurify", "plane", "paper", "tower",
                 "collabora", "no code no problem", "pusher", "onesignal", "miro",
                 "taledo", "calamari", "timespot", "stairlin", "molteo", "taskade")),
    Field("data", "Data and AI", "data and AI company",
          "Employers in machine learning, analytics, databases, search and data engineering.",
          words=("ai", "ml", "data", "analytics", "insight", "insights", "intelligence",
                 "neural", "robotics", "vision", "predict", "search", "scraping", "metrics",
                 "stats", "db", "sql", "labs.ai"),
          stems=("data", "analytic", "neural", "robot", "scrap", "metric", ".ai", "search"),
          names=("hugging face", "datarobot", "datastax", "labelbox", "appen", "algorithmia",
                 "elastic", "mongodb", "influxdata", "questdb", "scylladb", "cratedb",
                 "mariadb", "mysql", "percona", "dgraph", "stardog union", "heap", "hotjar",
                 "posthog", "cartodb", "carto", "mapbox", "algolia", "airbyte", "astronomer",
                 "iterative", "primer", "seeq", "ocient", "imply", "impira", "veryfi", "enigma",
                 "numer.ai", "kungfu.ai", "tara ai", "signal ai", "atlan", "ataccama",
                 "clarisights", "sensor tower", "graphistry", "civis analytics", "mode",
                 "contentsquare", "innoplexus", "leverton", "kata.ai", "cogent labs",
                 "intuition machines, inc.", "hypergiant", "implisense", "serpapi", "searchapi",
                 "zenrows", "scrapingbee", "scrapinghub", "webscrapinghq", "roundproxies",
                 "mixrank", "ipinfo", "infosum", "gower street analytics", "brooklyn data co",
                 "datamade", "development seed", "geo jobe", "v7", "rapyuta robotics",
                 "locus robotics", "kef robotics", "aimotive", "dronedeploy", "plai", "qatium",
                 "wolfram", "palantir.net", "toucan toco", "graphicacy", "exportdata",
                 "kestra", "luxor technology", "flower labs", "neural lab", "sertis",
                 "séntisis", "sentisis", "quantify", "parsely", "chroma", "iopipe",
                 "city of boston's analytics team",
                 "applied ai company (aaico)", "swif.ai", "sardine.ai", "openrouter")),
    Field("infrastructure", "Developer Tools and Infrastructure",
          "developer tools and infrastructure company",
          "Makers of cloud hosting, developer tools, databases, monitoring and open-source "
          "infrastructure.",
          words=("dev", "devops", "code", "git", "host", "hosting", "server", "stack", "ops",
                 "deploy", "api", "apis", "build", "ci", "log", "logs", "cloud", "kube",
                 "container", "containers", "dns", "linux", "compute", "network", "networks",
                 "open", "source", "infra", "platform", "test", "testing", "debug", "edge"),
          stems=("cloud", "devops", "deploy", "hosting", "server", "kube", "container",
                 "linux", "github", "gitlab", "debug", "opensource"),
          names=("circleci", "travis", "travis ci", "heroku", "netlify", "vercel", "fly.io",
                 "render", "railway", "digitalocean", "fastly", "akamai technologies inc",
                 "docker", "hashicorp", "puppet", "chef", "sourcegraph", "npm", "npm, inc",
                 "nodesource", "pagerduty", "datadog", "honeycomb", "grafana labs", "new relic",
                 "logdna", "logrocket", "sentry", "rackspace", "joyent", "coreos", "canonical",
                 "suse", "red hat", "linaro", "linux foundation", "mozilla", "balena",
                 "resin.io", "bitnami", "kinsta", "namecheap", "godaddy", "iwantmyname",
                 "dnsimple", "exoscale", "gridscale", "civo", "gcore", "ionos se",
                 "nexcess.net", "platform.sh", "supabase", "appwrite", "prisma", "strapi",
                 "temporal", "tyk", "kong", "svix", "resend", "workos", "mux", "transloadit",
                 "semaphore", "buildkite", "cloudbees", "sonatype", "octopus deploy",
                 "rainforest qa", "ghost inspector", "checkly", "functionize", "gremlin",
                 "blameless", "squadcast", "sysdig", "honeybadger", "bugfender", "elmah.io",
                 "sensu", "signoz", "circonus", "kentik technologies inc.", "librato",
                 "opbeat", "keymetrics", "server density", "graylog", "jetstack",
                 "giant swarm", "fairwinds", "fairwinds ops", "reactiveops, inc.",
                 "container solutions", "gruntwork", "the scale factory", "contino",
                 "meteorops", "new context", "uhuru", "vshn ag", "revolgy", "replit", "repl.it",
                 "codesandbox", "codepen", "glitch", "stackblitz", "gitbook", "gitprime",
                 "launchdarkly", "split", "manifold", "rapidapi", "streamnative",
                 "varnish software",
                 "cloudlinux", "cloudapp", "cloudera", "flexera", "netapp", "vmware",
                 "bluecat networks", "extreme networks", "gluware", "netris", "inter.link",
                 "nuage", "seaplane", "socket supply co", "browserstack", "particular software",
                 "telerik", "jamasoftware", "redgate", "osism", "paessler ag",
                 "best practical solutions", "engineyard (support team)", "koding",
                 "jupiterone", "ably", "keen io", "merico",
                 "akka")),
]

_BY_KEY = {field.key: field for field in FIELDS}

# What is left when nothing points anywhere: the technologies decide between these.
WEB_AND_MOBILE = Field("web", "Web and Mobile Software", "software company",
                       "Makers of web applications, mobile apps and software-as-a-service "
                       "products, and the agencies that build them.")
AGENCIES = Field("agencies", "Software Agencies and Consultancies", "software agency",
                 "Development studios, consultancies and agencies that build software for "
                 "clients.",
                 words=("agency", "studio", "studios", "consulting", "consultants", "consultancy",
                        "digital", "interactive", "partners", "solutions", "services",
                        "development", "devs", "software", "labs", "creative", "design", "tech",
                        "technologies", "technology", "systems", "group", "house", "works"),
                 stems=("agency", "studio", "consult", "outsourc", "nearshore", "digital"),
                 names=("accenture", "capgemini uk java team", "ci&t", "cognizant", "encora",
                        "endava", "epam", "gft", "luxoft", "nagarro", "thoughtworks",
                        "thoughtworks singapore", "wipro", "8th light", "thoughtbot",
                        "hashrocket", "reaktor", "red badger", "strv", "tooploox", "yld",
                        "made tech", "equal experts", "equal experts portugal", "10up",
                        "human made", "xwp", "lullabot", "four kitchens", "axelerant",
                        "bitovi", "wizeline", "evil martians", "annertech", "boldare",
                        "bounteous", "netguru", "infinite red", "happy cog", "railscarma",
                        "carmatec", "codea it", "coforma", "nearform", "klanik", "zemoso",
                        "raft", "soostone", "mtc.", "kake", "doit", "tatvasoft", "kiprosh",
                        "test double", "teamultra - an elite servicenow partner",
                        "clevertech", "evrone", "arkency", "madewithlove",
                        "simplabs", "wyeworks", "reinteractive", "lincoln loop", "ideo",
                        "metalab", "mobile jazz", "previousnext", "corgibytes", "whitespectre",
                        "wemakemvp", "sommo", "appstractor", "ideamotive", "rubygarage",
                        "mirumee", "ragnarson", "railslove", "locastic", "thinslices",
                        "neoteric", "norbsoft", "espeo software", "desmart", "el passion",
                        "sailing byte", "nearsoft inc", "icalia labs", "the nerdery",
                        "object partners, inc.", "bendyworks", "bocoup", "echobind",
                        "def method", "frontside", "thinkmill", "upstatement",
                        "edenspiekermann", "truefit", "itrellis", "cultivate",
                        "culture foundry", "electric pulp", "unboxed", "outlandish",
                        "firemind", "lab49", "lab.coop", "ninjaneers", "bigbinary", "sogilis",
                        "pragmateam", "valuemotive", "digia", "bouvet", "yonder", "tilde",
                        "graffino", "all about apps gmbh", "mobile reality", "mutual mobile",
                        "mobilethinking", "setapp sp. z o.o.", "stackgenie", "sysgarage",
                        "ubots", "rockode", "nexapp", "neulabs", "netlandish", "niteoweb",
                        "axiacore", "alluxi", "ageno", "belka", "bemind", "bevelop",
                        "bitexpert ag", "bits of love", "bluesoft", "brainn.co",
                        "brainstation-23", "dg-i", "double nines", "eura nova", "eworx",
                        "genui", "ginetta", "happypie", "it experts", "itdesign", "lise gmbh",
                        "logic soft", "me & company", "milch & zucker", "seitenbau",
                        "stylabs", "virtual7", "vsx", "wiredcraft", "zweitag", "avarteq gmbh",
                        "bakken & bæck", "dare", "el niño", "featherflow", "fournova",
                        "full facing", "interfrog produktion gmbh", "toowoxx", "trendency",
                        "urban dynamics", "grandcentrix", "inevitable", "integral.", "lykon",
                        "spronq", "pento", "pygmalios", "objective, inc."))

_DATA_TECHNOLOGIES = {"ml", "data", "search", "sql", "nosql", "python", "scala"}
_INFRASTRUCTURE_TECHNOLOGIES = {"devops", "infrastructure", "cloud", "linux", "kubernetes",
                                "docker", "aws", "azure"}


def _words(name):
    return re.findall(r"[a-z0-9]+(?:\.[a-z]+)?", name.lower())


def _matches(field, name):
    lowered = name.lower()
    words = set(_words(lowered))
    # CamelCase names ("PayScale", "HealthFinch") count their parts as words too.
    words.update(part.lower() for part in re.findall(r"[A-Z][a-z]+|[a-z]+", name))
    if words & set(field.words):
        return True
    return any(stem in lowered for stem in field.stems)


def field_of(name, technologies):
    """The employer's field: a well-known name first, then the words of the name, then its
    technologies; None when nothing points anywhere."""
    lowered = " ".join(name.lower().split())
    for field in FIELDS + [AGENCIES]:
        if lowered in field.names:
            return field
    for field in FIELDS + [AGENCIES]:
        if _matches(field, name):
            return field
    # The lists tag most employers with many technologies, so a technology decides only
    # when it dominates the employer's list.
    listed = set(technologies)
    if len(listed & _DATA_TECHNOLOGIES) * 2 >= len(listed) > 0:
        return _BY_KEY["data"]
    if len(listed & _INFRASTRUCTURE_TECHNOLOGIES) * 2 >= len(listed) > 0:
        return _BY_KEY["infrastructure"]
    if listed:
        return WEB_AND_MOBILE
    return None

